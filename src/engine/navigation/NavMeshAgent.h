#pragma once

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plans paths and says where to head next, from wherever its object is now. It never moves the object.
/// Every call is harmless while it is off or away from the mesh. Switching it off forgets the path and `IsStopped`.
class NavMeshAgent : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    NavAgentType AgentType = NavAgentType::Person;
    int AreaMask = AllNavAreas;
    float Speed = 3.5f;      ///< Length of the desired velocity, m/s.
    bool IsStopped = false;  ///< Zeroes the desired velocity. The path and the steering target go on as before.

    bool IsOnNavMesh() const;

    /// Plans from here without following. A partial path counts as success.
    bool CalculatePath(Vec3 target, NavPath& result) const;
    bool SetPath(const NavPath& newPath);
    /// Plans and follows. A target off the mesh stands for the nearest point on it. Failure leaves no path.
    bool SetDestination(Vec3 target);
    void ResetPath() { path.Clear(); }

    bool HasPath() const { return path.Status != NavPathStatus::Invalid; }
    NavPathStatus PathStatus() const { return path.Status; }
    /// The end of the path; the object's own position without one.
    Vec3 Destination() const;
    /// The next corner; the object's own position without a path.
    Vec3 SteeringTarget();
    /// Level, toward the steering target; zero when stopped, arrived or without a path.
    Vec3 DesiredVelocity();
    /// Looks `distance` metres along the path. Without a path it looks underfoot, and is not cut short.
    NavPathSample SamplePath(float distance);

protected:
    void OnDeactivated() override;

private:
    NavFilter Filter() const { return {AgentType, AreaMask}; }
    bool Plan(Vec3 target, Vec3 targetReach, NavPath& result) const;
    std::vector<Vec3> CornersAhead(int count);

    NavPath path;
};

}
