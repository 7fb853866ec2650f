#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Assets.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A simpler mesh that takes over from a distance. Its parts take the same materials as the full one's.
struct DetailLevel {
    float From = 0;  ///< Metres from the camera to the nearest point of the bounds; shorter on low quality.
    MeshPtr Mesh;
};

/// Draws a mesh at its object. All renderers with the same mesh and material are drawn in one call.
class MeshRenderer : public Renderer {
public:
    MeshPtr Mesh;                        ///< None draws nothing.
    std::vector<MaterialPtr> Materials;  ///< One per part. A missing one is plain and lit, showing the vertex colours.
    std::vector<std::string> SlotNames;  ///< Optional names for the entries of Materials.
    std::vector<DetailLevel> Levels;     ///< Nearest first. The backdrop always takes the last.
    MeshPtr ShadowMesh;                  ///< Optional: a simpler shape, no larger than the mesh, that casts its shadow.
    Vec2 UvOffset{0};                    ///< Of this renderer alone, added to the material's.
    bool CastsShadow = true;             ///< Switch it off for the ground, and whatever else is flat or tiny.
    /// Hands its triangles over in world space, so that they share a call with the neighbouring loose geometry of the
    /// same material, in whatever order blending puts them. For small meshes of a blended material that are drawn among
    /// particles; its UvOffset plays no part.
    bool Loose = false;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = {});
    MeshRenderer(MeshPtr mesh, Color tint);

    /// The first material, or none.
    MaterialPtr SharedMaterial() const;
    const Material& MaterialOf(std::size_t part) const;

    /// Replaces the material of the named slot. False when there is no such slot.
    bool SetMaterial(std::string_view slot, MaterialPtr material);

    Bounds WorldBounds() const override;
    bool IsShadowCaster() const override { return CastsShadow; }
    void Submit(DrawQueue& queue) const override;

protected:
    /// The level of detail that suits the queue's camera.
    const MeshPtr& MeshFor(const DrawQueue& queue) const;
    void SubmitParts(DrawQueue& queue, const MeshPtr& mesh, const Mat4& placement, int firstBone) const;

private:
    void SubmitLoose(DrawQueue& queue, const Engine::Mesh& mesh, const Mat4& placement) const;

    mutable Bounds bounds;
    mutable Bounds boundsSource;  ///< The mesh's box and the pose version that `bounds` was worked out from.
    mutable std::uint32_t boundsVersion = 0;
};

}
