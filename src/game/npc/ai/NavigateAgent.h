#pragma once

#include <functional>
#include <optional>

#include "engine/navigation/NavTypes.h"
#include "game/npc/ai/ColliderUtility.h"
#include "game/npc/ai/NormalRandom.h"
#include "game/npc/ai/RoutineSetuper.h"

namespace Game {

/// The path follower of scene-placed NPCs. It asks the navigation mesh for a path, refreshes it every 0.2 s, walks
/// its corners as the body reaches them and publishes the next one as `SteeringTarget`. It never moves the body.
///
/// On top of the path it runs one routine at a time: following a moving target, a random walk, or a short detour
/// round the moving obstacles that enter the body's trigger.
class NavigateAgent : public Component {
public:
    using AreaMaskHandler = Event<int, int>;
    using AgentTypeHandler = Event<int, int>;
    using PathWillPass = Event<>;
    using RunHanlder = Event<bool>;

    static constexpr float ObstaclePreventionTime = 0.2f;  ///< Seconds of a detour.
    static constexpr float ObstacleStoppingDistance = 0.3f;
    static constexpr float FollowPeriod = 0.1f;  ///< Seconds between looks at a followed target.
    static constexpr float FollowEpsilon = 0.05f;
    static constexpr float SnapDistance = 10;  ///< How far off the mesh a destination may lie.

    float MaxDistanceWalkTarget = 10;  ///< Metres; a random walk goes this far at most.
    float MinDistanceWalkTarget = 2;
    LayerMask dynamicObstacleMask;   ///< Layers of the moving obstacles.
    float m_RecalculateTime = 0.2f;  ///< Seconds between path refreshes.
    float m_angularSpeed = 70;       ///< Degrees per second; offered to the body mover.
    float _maxSpeed = 0;
    bool IgnoreDynamiceObstacle = false;  ///< When set, no new obstacle is recorded.

    NormalRandom::GausParam defaultAngleGausParam{1.5707964f, 0, -3.1415927f, 3.1415927f};  ///< Radians.
    bool forcedUpdate = false;  ///< The walk picks a new target at its next pass.
    float DiractionAngle = 0;   ///< Radians added to the next walk heading.

    AreaMaskHandler OnAreaMaskUpdate;
    AgentTypeHandler OnAgentTypeUpdate;
    PathWillPass OnPathWillPass;  ///< The body has reached the last corner.
    RunHanlder RunStateSwitch;    ///< Offered for a walk or run switch; the agent itself does not raise it.

    NavigateAgent();

    int AgentTypeID() const { return m_agentType; }
    void SetAgentTypeID(int value);
    int AreaMask() const { return m_areaMask; }
    void SetAreaMask(int value);
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float value) { m_stoppingDistance = value; }
    float AngularSpeed() const { return m_angularSpeed; }
    float MaxSpeed() const { return _maxSpeed; }
    float RadiusFollow() const { return _radiusFollow; }

    void SetDestination(Vec3 position);
    bool SetPath(const NavPath& path);
    void RecalculatePath() { SetDestination(Destination()); }
    /// `targetVelocityFunction` tells how fast the target moves; by default its displacement per physics step.
    void FollowTarget(Ref<SceneObject> target, float radiusFollow = 0,
                      std::function<Vec3()> targetVelocityFunction = {});
    Ref<SceneObject> Target() const { return m_destinationTarget; }
    void SetTarget(Ref<SceneObject> target) { FollowTarget(std::move(target)); }
    /// Wanders at random, round the body's heading. It drops any follow target.
    void SetWalkPath();
    /// Stops the routine; the path and the follow target stay, and the path is still refreshed.
    void Stop() { routines.Stop(); }
    void Warp(Vec3 position);

    bool NextSteeringTarget();
    void CalculateCorners(const NavPath& path);
    int GetCornersNonAlloc(std::span<Vec3> results) const;

    bool CheckDiractionIsFree(Vec3 direction);
    void AddIgnoreCollider(Ref<Collider> collider);
    void AddIgnoreColliders(std::span<const Ref<Collider>> colliders);
    void RemoveIgnoreCollider(Ref<Collider> collider);
    void RemoveIgnoreColliders(std::span<const Ref<Collider>> colliders);
    bool LayerIsDynamicObstacle(int layerNumber) const { return LayerIsDynamicObstacle(LayerMask::Of(layerNumber)); }
    bool LayerIsDynamicObstacle(LayerMask mask) const { return (dynamicObstacleMask & mask) == mask; }

    NavFilter GenerateQueryFilter() const;
    void UpdateDistanceGausParam();
    Vec3 GetTargetVelocity() const { return _targetVelocity; }
    Vec3 TargetVelocity() const { return _targetVelocityFunction ? _targetVelocityFunction() : _targetVelocity; }

    const NavPath* Path() const { return m_path ? &*m_path : nullptr; }
    NavPathStatus PathStatus() const { return m_path ? m_path->Status : NavPathStatus::Invalid; }
    Vec3 Destination() const;
    Vec3 SteeringTarget() const;
    float SteeringDistance() const { return m_steeringDistance; }
    float RemainingDistance();
    bool HasReachedDestination();
    bool HasPath() const { return m_path && m_cornersCount > 1; }
    bool HasDestination() const { return m_hasDestination; }
    int CornersCount() const { return m_cornersCount; }
    std::span<const Vec3> Corners() const { return {m_corners.data(), static_cast<std::size_t>(m_cornersCount)}; }
    /// The moving obstacles inside the trigger now, and those of them that count for headings.
    std::span<const Ref<Collider>> DynamicColliders() const { return dynamicColliders; }
    std::span<const Ref<Collider>> CollisionColliders() const { return collisionCollisers; }
    bool IsDetouring() const { return routines.IsRunning(&ObstacleKind); }

    int m_agentType = 0;
    int m_areaMask = AllNavAreas;
    float m_stoppingDistance = 0.1f;  ///< A corner is reached closer than this.

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;

private:
    static constexpr char FollowKind = 0, WalkKind = 0, ObstacleKind = 0;  ///< Their addresses name the routines.

    Routine FollowEnumarator();
    Routine WalkEnumerator();
    Routine ObstaclePreventionFunction();
    void CheckFollowDestination();
    void findTargetByWalk();
    void HandOverAfterDetour(float savedStoppingDistance);
    /// Drops what has been destroyed or switched off, since those never report leaving.
    void ForgetVanishedColliders();

    std::optional<NavPath> m_path;
    std::vector<Vec3> m_corners;
    int m_cornersCount = 0;
    float lastRecalculateTime = 0;
    float m_remainingDistance = -1;
    float m_steeringDistance = -1;
    bool m_hasDestination = false;
    Vec3 m_destinationPosition{};
    Ref<SceneObject> m_destinationTarget;
    RoutineSetuper routines{*this};

    NormalRandom::GausParam angleGausParam;
    NormalRandom::GausParam distanceGausParam;

    std::vector<Ref<Collider>> ignoreColliders;
    std::vector<Ref<Collider>> dynamicColliders;
    std::vector<Ref<Collider>> collisionCollisers;
    ColliderUtility::Borders freeCollisionBorders;
    float collisionBordersUpdateTime = -1;
    bool collisionBordersNotContains = true;

    RandomSource random;  ///< Its own: see OwnRandom.
    float defaultStoppingDistance = 0.1f;
    float _radiusFollow = 0;
    Vec3 _targetVelocity{};
    std::function<Vec3()> _targetVelocityFunction;
};

}
