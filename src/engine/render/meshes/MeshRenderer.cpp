/*
 * Draws a shared mesh at its object's pose. Submit has MeshFor choose the mesh for the pass and
 * distance, then SubmitParts queues it part by part or, when loose, as triangles baked into world
 * space. World bounds are cached in mutable fields, so even const calls write to the renderer.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include <algorithm>

#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : Mesh(std::move(mesh)) {
    if (material) Materials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(MeshPtr mesh, Color tint) : Mesh(std::move(mesh)) {
    Tint = tint;
}

MaterialPtr MeshRenderer::SharedMaterial() const {
    return Materials.empty() ? nullptr : Materials.front();
}

const Material& MeshRenderer::MaterialOf(std::size_t part) const {
    return part < Materials.size() && Materials[part] ? *Materials[part] : PlainMaterial();
}

bool MeshRenderer::SetMaterial(std::string_view slot, MaterialPtr material) {
    // An unknown name yields the list's size. With one material, naming the third slot gives index
    // 2 and grows Materials to 3, leaving a null at 1 that MaterialOf shows as plain.
    const std::size_t index = std::ranges::find(SlotNames, slot) - SlotNames.begin();
    if (index == SlotNames.size()) return false;
    Materials.resize(std::max(Materials.size(), index + 1));
    Materials[index] = std::move(material);
    return true;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!Mesh || Mesh->Box.IsEmpty()) return {};
    const std::uint32_t version = Object().PoseVersion();
    // The box is compared too, because the mesh can be swapped while the object stands still.
    if (version != boundsVersion || Mesh->Box.Min != boundsSource.Min || Mesh->Box.Max != boundsSource.Max) {
        boundsVersion = version;
        boundsSource = Mesh->Box;
        bounds = Mesh->Box.Transformed(Object().WorldPose());
    }
    return bounds;
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (const MeshPtr& mesh = MeshFor(queue))
        SubmitParts(queue, mesh, queue.Poses().Placement(Object()), DrawCall::Rigid);
}

const MeshPtr& MeshRenderer::MeshFor(const DrawQueue& queue) const {
    if (queue.Pass() == DrawPass::Shadow && ShadowMesh) return ShadowMesh;
    const MeshPtr* chosen = &Mesh;
    for (const DetailLevel& level : Levels) {
        // The last match wins: with levels from 20 and 50, a distance of 60 passes both and takes
        // the second. Levels out of ascending order would choose wrongly.
        if (queue.Pass() == DrawPass::Backdrop || queue.DetailDistance() >= level.From) chosen = &level.Mesh;
    }
    return *chosen;
}

void MeshRenderer::SubmitParts(DrawQueue& queue, const MeshPtr& mesh, const Mat4& placement, int firstBone) const {
    // Skinned meshes bring a bone index and stay on the normal path, since baking here applies no
    // bones.
    if (Loose && firstBone == DrawCall::Rigid) return SubmitLoose(queue, *mesh, placement);
    for (std::size_t i = 0; i < mesh->Parts.size(); ++i) {
        queue.AddMesh(mesh, mesh->Parts[i], MaterialOf(i), placement, Tint, UvOffset, firstBone);
    }
}

void MeshRenderer::SubmitLoose(DrawQueue& queue, const Engine::Mesh& mesh, const Mat4& placement) const {
    for (std::size_t i = 0; i < mesh.Parts.size(); ++i) {
        Engine::Mesh placed;
        placed.Append(mesh, mesh.Parts[i], placement, Tint);
        const Material& material = MaterialOf(i);
        queue.AddTriangles(material, material.Picture, placed.Vertices, placed.Indices);
    }
}

}
