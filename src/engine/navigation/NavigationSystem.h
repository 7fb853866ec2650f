#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Ref.h"

namespace Engine {

class NavMeshObstacle;
class NavMeshSurface;

/// The meshes and obstacles in use. It does no work between queries: holes are cut when a query needs them.
class NavigationSystem {
public:
    struct Place {
        const NavMesh* Mesh;
        NavPoint Point;
    };

    std::vector<Ref<NavMeshSurface>> Surfaces;
    std::vector<Ref<NavMeshObstacle>> Obstacles;

    /// The nearest place on any mesh, within `reach` along each axis.
    std::optional<Place> Locate(Vec3 point, Vec3 reach, const NavFilter& filter);
    /// Each end snaps to the mesh within its own reach.
    NavPath FindPath(Vec3 from, Vec3 fromReach, Vec3 to, Vec3 toReach, const NavFilter& filter);

    /// How far a point may be off the mesh and still count as on it.
    static Vec3 Tolerance(NavAgentType type);
};

}
