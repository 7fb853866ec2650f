/*
 * Draws the rope as a small state machine run by OnLateFrame. A shot sets the target and starts in
 * `increasing`; time alone then leads to `straightening`, and a hit stays in `decreasing` until
 * Decrease or Disable is called. In every frame that shows the rope, FollowHand places the object
 * at the hand and turns it to the target, so the line's points can be given in local space.
 */
#include "game/characters/powers/Rope.h"

#include "engine/render/Material.h"
#include "engine/render/sprites/LineRenderer.h"

namespace Game {
namespace {

constexpr float ShortestRope = 1;

}

void Rope::ShootTarget(Vec3 point, float incTime, float strTime) {
    movingTarget = nullptr;
    if (Distance(HookPlaceholder->Position(), point) <= ShortestRope) return;
    staticTarget = point;
    Shoot(false, incTime, strTime);
}

void Rope::ShootMovingTarget(SceneObject& object, Vec3 worldOffset, float incTime, float strTime) {
    movingTarget = object;
    offset = worldOffset;
    Shoot(false, incTime, strTime);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime) {
    // A miss aims at a point that moves along with the hand.
    movingTarget = HookPlaceholder;
    offset = direction * maxDistance;
    Shoot(true, incTime, strTime);
}

void Rope::Shoot(bool missed, float incTime, float strTime) {
    failShoot = missed;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = Time::Now();
    state = State::increasing;

    // Must come before the curve, whose length is measured from the position and target set here.
    FollowHand();
    Line().Points = maker.CreateCurve(Distance(Object().Position(), staticTarget));
    Line().SetEnabled(true);
    SetRopeExpandProgress(0);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    Line().SetEnabled(false);
}

void Rope::OnLateFrame() {
    if (state == State::disabled) return;
    FollowHand();

    const float elapsed = Time::Now() - startTime;
    switch (state) {
        case State::increasing:
            SetRopeExpandProgress(Clamp01(elapsed / increasingTime));
            if (elapsed >= increasingTime) state = State::straightening;
            break;
        // The clock still runs from the shot: with both times 0.5, 0.7 s after it the rope is 0.2
        // / 0.5 = 40% straight.
        case State::straightening: Straighten(elapsed - increasingTime); break;
        case State::decreasing: Line().Points = {Vec3{}, Object().InverseTransformPoint(staticTarget)}; break;
        case State::dragDecreasing:
            SetRopeExpandProgress(1 - Clamp01(elapsed / dragDecreasingTime));
            if (elapsed >= dragDecreasingTime) Disable();
            break;
        case State::disabled: break;
    }
}

void Rope::FollowHand() {
    // A target that has gone back to its pool lies somewhere else altogether.
    if (movingTarget && !movingTarget->IsActive()) movingTarget = nullptr;
    // Stored each time, so that the far end stays at its last place when the moving target is
    // dropped.
    staticTarget = target();
    Object().SetPosition(HookPlaceholder->Position());
    Object().LookAt(staticTarget);
}

void Rope::Straighten(float elapsed) {
    Line().Points = maker.straighteningPoints(Clamp01(elapsed / straighteningTime));
    if (elapsed >= straighteningTime) state = failShoot ? State::dragDecreasing : State::decreasing;
}

void Rope::SetRopeExpandProgress(float n) {
    Line().Material->SetFloat("_Progress", n);
}

LineRenderer& Rope::Line() const {
    return *Object().Get<LineRenderer>();
}

}
