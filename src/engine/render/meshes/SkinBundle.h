#pragma once

#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SkinnedMeshRenderer;

/// Draws skinned meshes that share one skeleton as a single mesh with a part per material, so that a body dressed
/// piece by piece costs one call and not one a piece. The merged mesh is made again whenever a member's mesh, its
/// materials or its object's activity change.
///
/// A member keeps drawing itself while it cannot be merged: when it has levels of detail or a shadow mesh, differs from
/// the first merged member in bones, bind pose, tint, uv offset or shadow, or from the bundle in range, draw distance
/// or sort bias. The bundle's own tint plays no part.
class SkinBundle : public Renderer {
public:
    std::vector<Ref<SkinnedMeshRenderer>> Members;  ///< Each also names this bundle as its own.

    /// Whether the bundle draws the member now, so that the member must not.
    bool Draws(const SkinnedMeshRenderer& member) const;

    Bounds WorldBounds() const override;
    bool IsShadowCaster() const override;
    void Submit(DrawQueue& queue) const override;

private:
    /// What a member contributes, as far as it decides the merged mesh.
    struct Entry {
        const SkinnedMeshRenderer* Member = nullptr;
        MeshPtr Shape;
        std::vector<MaterialPtr> Materials;

        bool operator==(const Entry&) const = default;
    };

    struct Merged {
        std::vector<Entry> Sources;  ///< Every live member with a skinned mesh, in order.
        std::vector<const SkinnedMeshRenderer*> Taken;
        MeshPtr Shape;  ///< None when fewer than two members merge.
        std::vector<MaterialPtr> Materials;
    };

    /// Brings the merged mesh up to date with the members.
    const Merged& Current() const;
    std::vector<Entry> Sources() const;

    mutable Merged merged;
};

}
