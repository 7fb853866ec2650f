/*
 * Answers path and nearest-point queries against the meshes of one agent type. Locate first hands
 * the holes of the live obstacles to each matching mesh, then picks the closest point among them.
 * FindPath leans on that order: it locates the start first and looks for the end on the start's
 * mesh alone, whose holes are by then up to date.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/Names.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"

namespace Engine {

Vec3 NavigationSystem::Tolerance(NavAgentType type) {
    // The mesh ends one radius short of every wall, and a body's origin may be at its middle.
    const NavAgentSize size = SizeOf(type);
    return {3 * size.Radius, size.Height, 3 * size.Radius};
}

std::optional<NavigationSystem::Place> NavigationSystem::Locate(Vec3 point, Vec3 reach, const NavFilter& filter) {
    std::vector<NavCarving> carvings;
    for (const Ref<NavMeshObstacle>& obstacle : Obstacles) {
        if (obstacle && !obstacle->IsDestroyed()) carvings.push_back(obstacle->Carving());
    }
    std::optional<Place> best;
    for (const Ref<NavMeshSurface>& surface : Surfaces) {
        if (!surface || surface->IsDestroyed() || surface->AgentType != filter.AgentType) continue;
        NavMesh& mesh = surface->Mesh();
        mesh.SetCarvings(carvings);
        const std::optional<NavPoint> found = mesh.Nearest(point, reach, filter.AreaMask);
        if (found && (!best || Distance(found->Position, point) <= Distance(best->Point.Position, point)))
            best = {&mesh, *found};
    }
    return best;
}

NavPath NavigationSystem::FindPath(Vec3 from, Vec3 fromReach, Vec3 to, Vec3 toReach, const NavFilter& filter) {
    const std::optional<Place> start = Locate(from, fromReach, filter);
    // No mesh within reach of the start, or a goal out of reach of that one mesh, leaves `end`
    // empty and yields the default path, which is Invalid.
    const std::optional<NavPoint> end = start ? start->Mesh->Nearest(to, toReach, filter.AreaMask) : std::nullopt;
    return end ? start->Mesh->FindPath(start->Point, to, *end, filter.AreaMask) : NavPath{};
}

bool Navigation::CalculatePath(Vec3 from, Vec3 to, const NavFilter& filter, NavPath& path) {
    const Vec3 tolerance = NavigationSystem::Tolerance(filter.AgentType);
    path = World::Service<NavigationSystem>().FindPath(from, tolerance, to, tolerance, filter);
    return path.Status != NavPathStatus::Invalid;
}

std::optional<Vec3> Navigation::NearestPosition(Vec3 point, float maxDistance, const NavFilter& filter) {
    constexpr float LongestReach = 2000;  // The search visits every tile place within reach, filled or not.
    const auto place =
        World::Service<NavigationSystem>().Locate(point, Vec3{std::min(maxDistance, LongestReach)}, filter);
    // The reach is a box, so its corners lie beyond maxDistance: with 1, a point 0.9 off along
    // both x and z is 1.27 away and is refused.
    if (!place || Distance(place->Point.Position, point) > maxDistance) return std::nullopt;
    return place->Point.Position;
}

int Navigation::AreaFromName(std::string_view name) {
    const std::optional<NavArea> area = EnumFromName<NavArea>(name);
    // This is the number, not the mask bit: Water gives 2, which NavAreaBit turns into 4.
    return area ? static_cast<int>(*area) : -1;
}

}
