/*
 * While the body is off the ground, traces a ray in each physics step from the last remembered
 * point to the present one and acts on what lies between. The step ends by remembering the
 * position again, after any correction, so the next trace starts from where the body was put.
 */
#include "game/characters/player/DontGoThroughThings.h"

#include "engine/physics/Physics.h"
#include "game/characters/motor/AnimationController.h"

namespace Game {
namespace {

constexpr float minDeltaTime = 0.3f;  ///< After a gap this long the last position means nothing.
constexpr float SpeedAfterStop = 5;

}

void DontGoThroughThings::OnStarted() {
    myRigidbody = Object().Get<RigidBody>();
    myCollider = Object().Get<Collider>();
    controller = Object().Get<AnimationController>();

    const Vec3 extents = myCollider->WorldBounds().Extents();
    const float minimumExtent = std::min({extents.x, extents.y, extents.z});
    // An extent of 0.3 with a skinWidth of 0.1 gives 0.27.
    partialExtent = minimumExtent * (1 - skinWidth);
    Remember();
}

void DontGoThroughThings::OnPhysicsStep() {
    if (!controller->AnimOnGround && Time::PhysicsNow() - previousTime < minDeltaTime) Trace();
    Remember();
}

void DontGoThroughThings::Trace() {
    const Vec3 travel = Object().Position() + offset - previousPosition;
    const auto hit = Physics::Raycast(previousPosition, travel, Length(travel), layerMask);
    if (!hit) return;

    // A trigger does not stop the body: it gets the enter message, and position and speed stay as
    // they are.
    if (hit->Collider->IsTrigger()) {
        hit->Object().Send(Step::VolumeEnter, [&](Component& listener) { listener.OnVolumeEnter(*myCollider); });
        return;
    }
    Object().SetPosition(hit->Point - Normalized(travel) * partialExtent);
    myRigidbody->SetVelocity(ClampLength(myRigidbody->Velocity(), SpeedAfterStop));
}

void DontGoThroughThings::Remember() {
    previousTime = Time::PhysicsNow();
    previousPosition = Object().Position() + offset;
}

}
