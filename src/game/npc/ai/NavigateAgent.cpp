/*
 * Plans and follows a path over the navigation mesh for a walking or chasing NPC, and steps aside
 * for obstacles in its trigger. Walking, following and detouring are routines that set
 * destinations; the physics step replans when due and drops corners as they are reached. The
 * corner buffer holds the path in use: its first entry is the body, its second the point to steer
 * for, and entries past the count are stale. The stopping distance is shared by all three
 * routines, so each change of routine has to leave it right.
 */
#include "game/npc/ai/NavigateAgent.h"

#include <cmath>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

namespace Game {

// The corner buffer must not start empty: CalculateCorners grows it by doubling, which gets
// nowhere from zero.
NavigateAgent::NavigateAgent() : m_corners(10) {
    angleGausParam = defaultAngleGausParam;
    UpdateDistanceGausParam();
}

void NavigateAgent::OnCreated() {
    random = OwnRandom(Object());
    // Kept because following and detours overwrite the working value; OnActivated and SetWalkPath
    // go back to this one.
    defaultStoppingDistance = m_stoppingDistance;
    angleGausParam = defaultAngleGausParam;
}

void NavigateAgent::OnActivated() {
    // Comes before the routines continue, so that a follow begun again can put its own radius over
    // the default.
    m_stoppingDistance = defaultStoppingDistance;
    routines.Continue();
}

void NavigateAgent::OnDeactivated() {
    routines.Stop();
    // What lies in the trigger now reports no exit once the trigger is off; it is entered afresh when it comes back.
    dynamicColliders.clear();
    collisionCollisers.clear();
}

void NavigateAgent::SetAgentTypeID(int value) {
    if (value == m_agentType) return;
    // The new value is in place before the callback runs; setting the same value again calls
    // nothing.
    const int old = std::exchange(m_agentType, value);
    OnAgentTypeUpdate(old, value);
}

void NavigateAgent::SetAreaMask(int value) {
    if (value == m_areaMask) return;
    const int old = std::exchange(m_areaMask, value);
    OnAreaMaskUpdate(old, value);
}

NavFilter NavigateAgent::GenerateQueryFilter() const {
    return {m_agentType == 0 ? NavAgentType::Person : NavAgentType::Car, m_areaMask};
}

void NavigateAgent::UpdateDistanceGausParam() {
    // Limits of 10 and 50 give 5 as the first value. findTargetByWalk computes this again before
    // each draw, so changed limits count from the next point on.
    distanceGausParam = {(MaxDistanceWalkTarget - MinDistanceWalkTarget) * 0.125f, MaxDistanceWalkTarget,
                         MinDistanceWalkTarget, MaxDistanceWalkTarget};
}

void NavigateAgent::SetDestination(Vec3 position) {
    const NavFilter filter = GenerateQueryFilter();
    const Vec3 from = Object().Position();
    if (!m_path) m_path.emplace();
    // A position that cannot be reached directly is replaced by the nearest one on the mesh within
    // the snap distance, and the path is planned once more.
    if (!Engine::Navigation::CalculatePath(from, position, filter, *m_path)) {
        if (const auto nearest = Engine::Navigation::NearestPosition(position, SnapDistance, filter)) {
            Engine::Navigation::CalculatePath(from, *nearest, filter, *m_path);
        }
    }
    // The position asked for is stored, not the snapped one, so CheckFollowDestination compares
    // the target with the request.
    m_destinationPosition = position;
    m_hasDestination = true;
    SetPath(*m_path);
}

bool NavigateAgent::SetPath(const NavPath& path) {
    // SetDestination passes the agent's own path, which needs no copy.
    if (&path != &*m_path) m_path = path;
    CalculateCorners(*m_path);
    // Despite its name this is the time when the next replanning falls due: at 10 with an interval
    // of 2 it becomes 12.
    lastRecalculateTime = Time::PhysicsNow() + m_RecalculateTime;
    return true;
}

void NavigateAgent::CalculateCorners(const NavPath& path) {
    while (m_corners.size() < path.Corners.size()) m_corners.resize(m_corners.size() * 2);
    // A path of 11 corners makes a buffer of 10 grow to 20. This method does not shrink it, so the
    // count and not the buffer's size tells where the path ends.
    std::ranges::copy(path.Corners, m_corners.begin());
    m_cornersCount = static_cast<int>(path.Corners.size());
}

int NavigateAgent::GetCornersNonAlloc(std::span<Vec3> results) const {
    // Results that are too short get the first corners that fit; the return value says how many
    // were written.
    const int count = std::min(static_cast<int>(results.size()), m_cornersCount);
    std::copy_n(m_corners.begin(), count, results.begin());
    return count;
}

bool NavigateAgent::NextSteeringTarget() {
    // With fewer than three corners nothing lies beyond the one just reached, so the path is
    // emptied and false tells the caller that it is finished.
    if (m_cornersCount < 3) {
        if (m_path) m_path->Corners.clear();
        m_cornersCount = 0;
        return false;
    }
    // Removes the corner just reached and keeps the body's entry: A, B, C, D becomes A, C, D.
    std::copy(m_corners.begin() + 2, m_corners.begin() + m_cornersCount, m_corners.begin() + 1);
    --m_cornersCount;
    return true;
}

void NavigateAgent::Warp(Vec3 position) {
    Object().SetPosition(position);
}

Vec3 NavigateAgent::Destination() const {
    // Without a destination this is the body's own position; a live target counts before the
    // stored position, which is as old as the last request.
    if (!m_hasDestination) return Object().Position();
    if (m_destinationTarget) return m_destinationTarget->Position();
    return m_destinationPosition;
}

Vec3 NavigateAgent::SteeringTarget() const {
    // Falling back on the body's own position gives a zero direction, which CheckDiractionIsFree
    // takes as free.
    return m_path && m_cornersCount >= 2 ? m_corners[1] : Object().Position();
}

float NavigateAgent::RemainingDistance() {
    if (!m_path || m_path->Status == NavPathStatus::Invalid) return m_remainingDistance = Infinity;
    float sum = 0;
    // Legs of 3 and 4 add up to 7; no corners or a single one give 0.
    for (int i = 1; i < m_cornersCount; ++i) sum += Distance(m_corners[i - 1], m_corners[i]);
    return m_remainingDistance = sum;
}

bool NavigateAgent::HasReachedDestination() {
    // An emptied path counts as arrival, which makes WalkEnumerator look for its next point.
    if (m_cornersCount == 0) return true;
    const float remaining = RemainingDistance();
    // The stopping distance counts only on a complete path; on a partial one nothing short of zero
    // remaining distance is arrival.
    if (std::isfinite(remaining) && PathStatus() == NavPathStatus::Complete && remaining <= m_stoppingDistance) {
        return true;
    }
    return remaining == 0;
}

void NavigateAgent::OnPhysicsStep() {
    if (m_hasDestination && Time::PhysicsNow() > lastRecalculateTime) RecalculatePath();
    if (m_cornersCount == 0) return;
    // The body has moved since the path was made, so its entry is refreshed before distances are
    // measured from it.
    m_corners[0] = Object().Position();
    m_steeringDistance = Distance(Object().Position(), SteeringTarget());
    if (m_steeringDistance < m_stoppingDistance && !NextSteeringTarget()) OnPathWillPass();
}

void NavigateAgent::FollowTarget(Ref<SceneObject> target, float radiusFollow,
                                 std::function<Vec3()> targetVelocityFunction) {
    m_destinationTarget = target;
    _targetVelocity = {};
    _targetVelocityFunction = std::move(targetVelocityFunction);
    // A negative radius counts as 0.
    _radiusFollow = std::max(radiusFollow, 0.0f);
    // An inactive agent only remembers the target and the radius; no routine is set here.
    if (!Object().IsActive()) return;
    if (target) {
        m_hasDestination = true;
        routines.SetRoutine(
            &FollowKind, [this] { return FollowEnumarator(); }, true);
        return;
    }
    m_hasDestination = false;
    // Only a follow is ended; a walk or a detour under way is left alone.
    if (routines.CurrentCreater() == &FollowKind) routines.Reset();
}

void NavigateAgent::CheckFollowDestination() {
    const Vec3 target = m_destinationTarget->Position();
    if (Distance(target, m_destinationPosition) < FollowEpsilon ||
        Distance(Object().Position(), target) > m_stoppingDistance) {
        SetDestination(target);
    }
}

Routine NavigateAgent::FollowEnumarator() {
    // Begun again as the agent comes back from its pool, the target may be gone by then.
    if (!m_destinationTarget) co_return;
    float timer = 0;
    Vec3 lastTargetPosition = m_destinationTarget->Position();
    m_stoppingDistance = _radiusFollow;
    CheckFollowDestination();
    while (true) {
        co_await NextPhysicsStep();
        // The target may vanish during any wait, so it is tested again before its position is
        // read.
        if (!m_destinationTarget) co_return;
        const Vec3 position = m_destinationTarget->Position();
        _targetVelocity = position - lastTargetPosition;
        lastTargetPosition = position;
        timer += Time::Step;
        if (timer >= FollowPeriod) {
            timer = 0;
            CheckFollowDestination();
        }
    }
}

void NavigateAgent::SetWalkPath() {
    // A walk after a chase must not be pulled back to the old target, nor kept from reaching its points, nor walk on
    // to where the target last was.
    m_destinationTarget = nullptr;
    m_stoppingDistance = defaultStoppingDistance;
    // Makes WalkEnumerator choose a point on its first pass, even if the old path is unfinished.
    forcedUpdate = true;
    routines.SetRoutine(
        &WalkKind, [this] { return WalkEnumerator(); }, Object().IsActive());
}

Routine NavigateAgent::WalkEnumerator() {
    while (true) {
        if (HasReachedDestination() || forcedUpdate) {
            angleGausParam = defaultAngleGausParam;
            findTargetByWalk();
            forcedUpdate = false;
            // The extra angle serves one choice only, so it is cleared after findTargetByWalk has
            // used it.
            DiractionAngle = 0;
        }
        co_await NextFrame();
    }
}

void NavigateAgent::findTargetByWalk() {
    const float heading = NormalRandom::Range(angleGausParam, 10, random) + DiractionAngle;
    UpdateDistanceGausParam();
    const float distance = NormalRandom::Range(distanceGausParam, 10, random);
    // The heading is in radians from the body's forward axis: heading 0 at distance 20 is (0, 0,
    // 20), straight ahead. This differs from ColliderUtility, where 0 is +x.
    const Vec3 offset{std::sin(heading) * distance, 0, std::cos(heading) * distance};
    const Vec3 point = Object().Position() + Object().TransformDirection(offset * Object().LocalScale());
    // If the mesh has nothing near enough, the old path stays, and the walk tries again on a later
    // frame once it counts as arrived.
    if (const auto found = Engine::Navigation::NearestPosition(point, MaxDistanceWalkTarget, GenerateQueryFilter())) {
        SetDestination(*found);
    }
}

void NavigateAgent::ForgetVanishedColliders() {
    // Entries that are null or no longer live are dropped before the lists are relied on; a stale
    // one would keep a detour going, since that ends early when no obstacle is left.
    const auto gone = [](const Ref<Collider>& collider) { return !collider || !collider->IsLive(); };
    std::erase_if(dynamicColliders, gone);
    std::erase_if(collisionCollisers, gone);
}

void NavigateAgent::OnVolumeEnter(Collider& other) {
    if (!IsEnabled() || IgnoreDynamiceObstacle || other.IsTrigger()) return;
    if (!dynamicObstacleMask.Has(other.Object().Layer())) return;
    const Ref<Collider> collider(&other);
    // This list holds the solid obstacles inside the trigger, ignored or not; the second holds
    // those that block the way. Keeping both lets RemoveIgnoreCollider bring back an obstacle that
    // is still inside without a new entry event.
    if (std::ranges::find(dynamicColliders, collider) == dynamicColliders.end()) dynamicColliders.push_back(collider);
    if (std::ranges::find(ignoreColliders, collider) == ignoreColliders.end() &&
        std::ranges::find(collisionCollisers, collider) == collisionCollisers.end()) {
        collisionCollisers.push_back(collider);
    }
}

void NavigateAgent::OnVolumeStay(Collider&) {
    // A detour under way is left to finish before another can begin.
    if (routines.IsRunning(&ObstacleKind)) return;
    ForgetVanishedColliders();
    if (collisionCollisers.empty()) return;
    if (!CheckDiractionIsFree(SteeringTarget() - Object().Position())) {
        routines.SetRoutine(
            &ObstacleKind, [this] { return ObstaclePreventionFunction(); }, true);
    }
}

void NavigateAgent::OnVolumeExit(Collider& other) {
    if (!dynamicObstacleMask.Has(other.Object().Layer())) return;
    // Leaving does not depend on the enabled state or the ignore flag, as entering does, so
    // obstacles are forgotten even if those changed meanwhile.
    std::erase(collisionCollisers, Ref<Collider>(&other));
    std::erase(dynamicColliders, Ref<Collider>(&other));
}

void NavigateAgent::AddIgnoreCollider(Ref<Collider> collider) {
    if (std::ranges::find(ignoreColliders, collider) == ignoreColliders.end()) ignoreColliders.push_back(collider);
    // Stops it blocking the way at once, but it stays among the obstacles inside the trigger.
    std::erase(collisionCollisers, collider);
}

void NavigateAgent::AddIgnoreColliders(std::span<const Ref<Collider>> colliders) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider && !collider->IsTrigger()) AddIgnoreCollider(collider);
    }
}

void NavigateAgent::RemoveIgnoreCollider(Ref<Collider> collider) {
    std::erase(ignoreColliders, collider);
    if (std::ranges::find(dynamicColliders, collider) != dynamicColliders.end() &&
        std::ranges::find(collisionCollisers, collider) == collisionCollisers.end()) {
        collisionCollisers.push_back(collider);
    }
}

void NavigateAgent::RemoveIgnoreColliders(std::span<const Ref<Collider>> colliders) {
    for (const Ref<Collider>& collider : colliders) RemoveIgnoreCollider(collider);
}

bool NavigateAgent::CheckDiractionIsFree(Vec3 direction) {
    ForgetVanishedColliders();
    // The sectors are reused for the length of one physics step, so several checks in that time
    // share one computation.
    if (Time::Now() > collisionBordersUpdateTime) {
        freeCollisionBorders =
            ColliderUtility::Inverse(ColliderUtility::GetBorderInfo(collisionCollisers, Object().Position()));
        collisionBordersUpdateTime = Time::Now() + Time::Step;
    }
    // Must come before the sector test: with no colliders the free list is empty too, and every
    // heading would seem blocked.
    if (Length(direction) == 0 || collisionCollisers.empty()) return collisionBordersNotContains = true;
    return collisionBordersNotContains =
               ColliderUtility::Contains(freeCollisionBorders, ColliderUtility::HeadingAngle(direction));
}

Routine NavigateAgent::ObstaclePreventionFunction() {
    const float savedStoppingDistance = m_stoppingDistance;
    // The detour's point is only about one unit away, so it has a stopping distance of its own;
    // the old one is handed on at the end.
    m_stoppingDistance = ObstacleStoppingDistance;
    float timer = 0;
    while (true) {
        // Every heading covered: there is nowhere to step aside to, so the detour ends at once.
        if (freeCollisionBorders.empty()) break;
        const auto& sector = *freeCollisionBorders[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(freeCollisionBorders.size())))];
        const float left = sector.Left.AngleNorm, right = sector.Right.AngleNorm;
        // The sector 170..-170 wraps and is -170 + 360 - 170 = 20 wide.
        const float width = right > left ? right - left : right + 360 - left;
        // The halved draw lands in the half of the sector next to its left edge: for 170..-170
        // between 170 and 180.
        const float theta = (left + random.Range(0.0f, width) / 2) * DegToRad;
        SetDestination(Object().Position() + Vec3{std::cos(theta), 0, std::sin(theta)});

        while (timer < ObstaclePreventionTime && !HasReachedDestination()) {
            co_await NextPhysicsStep();
            timer += Time::Step;
        }
        // Time beyond the limit counts towards the next round; an early arrival starts it from 0.
        timer = timer > ObstaclePreventionTime ? timer - ObstaclePreventionTime : 0;
        co_await NextPhysicsStep();
        ForgetVanishedColliders();
        if (dynamicColliders.empty() || HasReachedDestination()) break;
    }
    HandOverAfterDetour(savedStoppingDistance);
}

void NavigateAgent::HandOverAfterDetour(float savedStoppingDistance) {
    // Restored before the next routine is set; a follow then puts its own radius over it.
    m_stoppingDistance = savedStoppingDistance;
    if (m_destinationTarget) {
        routines.SetRoutine(
            &FollowKind, [this] { return FollowEnumarator(); }, true);
    } else {
        // The walk's former point was overwritten by the detour. As no update is forced here, a
        // new one is chosen after the detour's path is done.
        routines.SetRoutine(
            &WalkKind, [this] { return WalkEnumerator(); }, true);
    }
}

}
