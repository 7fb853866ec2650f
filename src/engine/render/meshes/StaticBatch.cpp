/*
 * Folds the plain mesh renderers below a root into one mesh for each pairing of material and
 * shadow casting. Mesh parts are appended to their group in the root's space, the source renderers
 * are destroyed, and the groups then become new renderers on the root.
 */
#include "engine/render/meshes/StaticBatch.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct Group {
    MaterialPtr Surface;
    bool CastsShadow;
    Mesh Geometry;
};

// The exact class is required: a subclass such as SkinnedMeshRenderer places its vertices in its
// own way.
bool CanBatch(const MeshRenderer& renderer) {
    return typeid(renderer) == typeid(MeshRenderer) && renderer.Mesh && renderer.IsEnabled() &&
           renderer.Levels.empty() && renderer.DrawDistance == 0 && renderer.Range == DrawRange::World &&
           renderer.Tint.A == 1 && renderer.UvOffset == Vec2{};
}

Group& GroupFor(std::vector<Group>& groups, const MaterialPtr& material, bool castsShadow) {
    const auto found = std::ranges::find_if(
        groups, [&](const Group& group) { return group.Surface == material && group.CastsShadow == castsShadow; });
    return found != groups.end() ? *found : groups.emplace_back(material, castsShadow);
}

}

void BatchStaticMeshes(SceneObject& root) {
    std::vector<Group> groups;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!CanBatch(*renderer)) continue;
        const Mesh& mesh = *renderer->Mesh;
        // Relative to the root, so that the merged mesh lands in place when drawn with the root's
        // pose.
        const Mat4 placement = root.WorldPose().InverseTransform(renderer->Object().WorldPose()).Matrix();
        for (std::size_t part = 0; part < mesh.Parts.size(); ++part) {
            // Parts beyond the material list go to the groups that have no material.
            const MaterialPtr material = part < renderer->Materials.size() ? renderer->Materials[part] : nullptr;
            GroupFor(groups, material, renderer->CastsShadow)
                .Geometry.Append(mesh, mesh.Parts[part], placement, renderer->Tint);
        }
        renderer->Destroy();
    }
    for (Group& group : groups) {
        group.Geometry.Name = root.Name;
        root.Add<MeshRenderer>(Share(std::move(group.Geometry)), group.Surface).CastsShadow = group.CastsShadow;
    }
}

}
