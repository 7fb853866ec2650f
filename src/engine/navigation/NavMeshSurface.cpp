/*
 * Supplies the mesh of one surface, made on first demand and then kept. Mesh gathers the colliders
 * and area volumes below the object, and LoadOrBake looks for a saved mesh with the same
 * fingerprint before it bakes. Changes to the settings or colliders after that have no effect on
 * the mesh.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

NavGeometry GatherGeometry(const NavMeshSurface& surface) {
    const SceneObject& root = surface.Object();
    // Extent is the full size: 2000 reaches 1000 m to either side.
    NavGeometry geometry{.Limits = Bounds::FromCenter(root.Position(), surface.Extent)};
    // Inactive objects count too: distant parts of a scene may be switched off when the mesh is made.
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Inactive::Include)) {
        const SceneObject& object = collider->Object();
        if (!collider->IsEnabled() || collider->IsTrigger() || !surface.Layers.Has(object.Layer()) ||
            object.GetInParents<RigidBody>())
            continue;
        // Solid promises a closed, convex shape, which a MeshCollider need not be.
        geometry.Shapes.push_back({collider->WorldTriangles(), !collider.Is<MeshCollider>()});
    }
    for (const Ref<NavAreaVolume>& volume : root.GetAllInChildren<NavAreaVolume>(Inactive::Include)) {
        if (volume->Agent && *volume->Agent != surface.AgentType) continue;
        geometry.Areas.push_back({Bounds::FromCenter(volume->Object().Position(), volume->Size), volume->Area});
    }
    return geometry;
}

NavMeshData LoadOrBake(const NavGeometry& geometry, NavAgentType type, const NavMeshSurface& surface) {
    if (surface.BakedFile.empty() && surface.CacheFile.empty()) return BakeNavMesh(geometry, type);

    const std::uint64_t fingerprint = Fingerprint(geometry, type);
    // The order matters: the shipped bake is tried before the cache.
    for (const std::filesystem::path& file : {surface.BakedFile, surface.CacheFile}) {
        if (file.empty()) continue;
        // A file that cannot be read turns into no bytes, which LoadNavMesh rejects like a damaged
        // or outdated one, so the next is tried.
        if (auto saved = LoadNavMesh(Files::Read(file).value_or(""), fingerprint)) return std::move(*saved);
    }
    NavMeshData data = BakeNavMesh(geometry, type);
    if (!surface.CacheFile.empty()) Files::Write(surface.CacheFile, SaveNavMesh(data, fingerprint));
    return data;
}

}

NavMesh& NavMeshSurface::Mesh() {
    if (mesh) return *mesh;
    // A bake that throws leaves an empty mesh behind, rather than being tried again by every query.
    mesh = std::make_shared<NavMesh>(NavMeshData{}, AgentType);
    // The new mesh is assigned only once it is complete, so an exception leaves the empty one in
    // place.
    mesh = std::make_shared<NavMesh>(LoadOrBake(GatherGeometry(*this), AgentType, *this), AgentType);
    return *mesh;
}

void NavMeshSurface::OnActivated() {
    World::Service<NavigationSystem>().Surfaces.push_back(this);
}

void NavMeshSurface::OnDeactivated() {
    std::erase(World::Service<NavigationSystem>().Surfaces, Ref(this));
}

}
