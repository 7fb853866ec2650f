/*
 * Draws a mesh bent by bones. Submit adds one matrix per bind pose to the queue and hands over the
 * index of the first, while Posed applies the same matrices on the CPU for callers that need the
 * vertices. Meshes without skin data fall back to the rigid path of MeshRenderer.
 */
#include "engine/render/meshes/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/render/frame/DrawQueue.h"
#include "engine/render/meshes/SkinBundle.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Mat4 SkinnedMeshRenderer::SkinMatrix(const Engine::Mesh& mesh, std::size_t bone) const {
    // A missing bone follows the object itself, without a bind pose, so its vertices move rigidly
    // with the object.
    if (bone >= Bones.size() || !Bones[bone]) return Object().WorldPose().Matrix();
    return Bones[bone]->WorldPose().Matrix() * mesh.InverseBindPoses[bone];
}

Mesh SkinnedMeshRenderer::Posed() const {
    Engine::Mesh mesh = *Mesh;
    std::vector<Mat4> bones;
    for (std::size_t i = 0; i < mesh.InverseBindPoses.size(); ++i) bones.push_back(SkinMatrix(mesh, i));
    for (std::size_t i = 0; i < mesh.Skin.size(); ++i) {
        Mat4 blend(0);
        // The bones' matrices are blended by weight, and the result is in world space.
        for (int k = 0; k < 4; ++k) blend += bones[mesh.Skin[i].Bones[k]] * mesh.Skin[i].Weights[k];
        Vertex& vertex = mesh.Vertices[i];
        vertex.Position = Vec3(blend * Vec4(vertex.Position, 1));
        vertex.Normal = Vec3(blend * Vec4(vertex.Normal, 0));
    }
    return mesh;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Ref<SceneObject> center = RootBone || Bones.empty() ? RootBone : Bones.front();
    if (!Mesh || Mesh->Skin.empty() || !center) return MeshRenderer::WorldBounds();
    const Vec3 scale = glm::abs(center->Scale());
    // The largest scale counts on all axes: a radius of 1 and a scale of (1, 2, 1) give 4 each
    // way, however the bone is turned.
    return Bounds::FromCenter(center->Position(), Vec3{2 * BoundsRadius * std::max({scale.x, scale.y, scale.z})});
}

int SkinnedMeshRenderer::AddBones(DrawQueue& queue, const Engine::Mesh& mesh) const {
    const auto firstBone = static_cast<int>(queue.Bones().size());
    for (std::size_t bone = 0; bone < mesh.InverseBindPoses.size(); ++bone) {
        // The same fallback as in SkinMatrix, so that offset and matrix belong to the same object.
        const Mat4* offset = queue.Poses().OffsetOf(bone < Bones.size() && Bones[bone] ? *Bones[bone] : Object());
        queue.AddBone(offset ? *offset * SkinMatrix(mesh, bone) : SkinMatrix(mesh, bone));
    }
    return firstBone;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    // Must come first, or a merged member would be drawn twice.
    if (Bundle && Bundle->Draws(*this)) return;
    const MeshPtr& mesh = MeshFor(queue);
    if (!mesh || mesh->Skin.empty()) return MeshRenderer::Submit(queue);
    SubmitParts(queue, mesh, Mat4{1}, AddBones(queue, *mesh));
}

}
