#pragma once

#include <vector>

#include "engine/render/meshes/MeshRenderer.h"

namespace Engine {

class SkinBundle;

/// Draws a mesh bent by bones, wherever they are parented and whoever poses them; its own object's pose plays no part.
/// Mesh and Materials may be swapped at any time. Each one is a draw call, and another for its shadow.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Ref<SceneObject>> Bones;  ///< In the order of the mesh's InverseBindPoses.
    Ref<SceneObject> RootBone;            ///< The centre of the bounds: the hips. The first bone when none.
    float BoundsRadius = 1.5f;            ///< Metres at scale 1.
    Ref<SkinBundle> Bundle;               ///< Optional: draws this mesh merged with others while it can.

    using MeshRenderer::MeshRenderer;

    /// From the mesh's space to the world, for vertices that follow this bone. A missing bone holds the modelled pose.
    Mat4 SkinMatrix(const Engine::Mesh& mesh, std::size_t bone) const;
    /// Hands the queue the mesh's bones as they stand; returns the place of the first.
    int AddBones(DrawQueue& queue, const Engine::Mesh& mesh) const;
    /// A copy of the mesh as the bones bend it now, in world space. Too slow for every frame.
    Engine::Mesh Posed() const;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
};

}
