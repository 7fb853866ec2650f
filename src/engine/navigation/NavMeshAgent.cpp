/*
 * Keeps one path for its object and derives steering from it. Plans go through Plan to the
 * navigation system; SteeringTarget, DesiredVelocity and SamplePath draw on CornersAhead, which
 * first brings the path up to date with where the object stands. These calls can therefore replace
 * or lose the path, though they look like plain queries.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// The first corner is the agent's own place, so this leaves at most three ahead.
constexpr int SteeringCorners = 4;
constexpr int SampledCorners = 32;
constexpr float DestinationReach = 15;  // Metres from the mesh at which a destination is still accepted.

NavigationSystem& Meshes() {
    return World::Service<NavigationSystem>();
}

/// Bodies are pushed, and cars skid, well past the edge of the mesh; they must still find their way back.
Vec3 StrayReach(NavAgentType type) {
    return NavigationSystem::Tolerance(type) * Vec3{2, 1, 2};
}

}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsLive() && Meshes().Locate(Object().Position(), StrayReach(AgentType), Filter());
}

bool NavMeshAgent::Plan(Vec3 target, Vec3 targetReach, NavPath& result) const {
    result = IsLive() ? Meshes().FindPath(Object().Position(), StrayReach(AgentType), target, targetReach, Filter())
                      : NavPath{};
    return result.Status != NavPathStatus::Invalid;
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavPath& result) const {
    return Plan(target, StrayReach(AgentType), result);
}

bool NavMeshAgent::SetPath(const NavPath& newPath) {
    // Destination reads the last corner, so a path without corners must not pass for one.
    path = IsLive() && !newPath.Corners.empty() ? newPath : NavPath{};
    return HasPath();
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    return Plan(target, Vec3{DestinationReach}, path);
}

Vec3 NavMeshAgent::Destination() const {
    return HasPath() ? path.Corners.back() : Object().Position();
}

std::vector<Vec3> NavMeshAgent::CornersAhead(int count) {
    if (!HasPath()) return {};
    const auto here = Meshes().Locate(Object().Position(), StrayReach(AgentType), Filter());
    // Too far out to plan, as in mid-air: the end of the path is the best guess.
    if (!here) return {Object().Position(), Destination()};
    // Advance fails off the corridor or after the mesh has changed. The new plan aims at the
    // original goal, not the old end, so a partial path may now become complete.
    if (!here->Mesh->Advance(path, here->Point) && !SetDestination(path.Goal)) return {};
    return here->Mesh->Corners(path.Corridor, here->Point.Position, Destination(), count, AreaMask);
}

Vec3 NavMeshAgent::SteeringTarget() {
    const std::vector<Vec3> corners = CornersAhead(SteeringCorners);
    if (corners.empty()) return Object().Position();
    // No body hits a corner exactly, and one that tried would circle it.
    const float passed = SizeOf(AgentType).Radius;
    for (Vec3 corner : std::span(corners).subspan(1)) {
        // A Person has a radius of 0.5 m: a corner 0.3 m away is skipped in favour of the next.
        if (Length(Flat(corner - corners.front())) > passed) return corner;
    }
    return corners.back();
}

Vec3 NavMeshAgent::DesiredVelocity() {
    constexpr float ArrivalDistance = 0.1f;
    if (IsStopped) return {};
    const Vec3 ahead = Flat(SteeringTarget() - Object().Position());
    return Length(ahead) > ArrivalDistance ? Normalized(ahead) * Speed : Vec3{};
}

NavPathSample NavMeshAgent::SamplePath(float distance) {
    NavPathSample sample{Object().Position()};
    // With 5 m to go and legs of 3 m and 4 m, the first leaves 2 m, which end halfway along the
    // second.
    for (Vec3 corner : CornersAhead(SampledCorners)) {
        const float leg = Distance(sample.Position, corner);
        sample.Position = MoveTowards(sample.Position, corner, distance);
        distance -= leg;
        if (distance <= 0) break;
    }
    // Read after CornersAhead, which may have replanned. Running out of a complete path is an
    // arrival, not a cut.
    sample.CutShort = distance > 0 && path.Status == NavPathStatus::Partial;
    // Looks in all areas, so that it also reports one the agent itself may not enter.
    if (const auto place = Meshes().Locate(sample.Position, StrayReach(AgentType), {AgentType, AllNavAreas})) {
        sample.AreaMask = place->Mesh->AreaAt(place->Point);
    }
    return sample;
}

void NavMeshAgent::OnDeactivated() {
    ResetPath();
    IsStopped = false;
}

}
