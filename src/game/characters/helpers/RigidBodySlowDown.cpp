/*
 * Takes the distance to the parent at start as the part's proper distance, then each frame checks
 * first its speed against the main body and then its distance. The part's own rigid body is
 * optional, and without one only the distance is kept.
 */
#include "game/characters/helpers/RigidBodySlowDown.h"

#include "engine/physics/RigidBody.h"

namespace Game {

void RigidBodySlowDown::OnStarted() {
    rigidbody = Object().Get<RigidBody>();
    parrantTransform = Object().Parent();
    StartDistanceToParant = Distance(Object().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    constexpr float MostStretch = 1.5f;
    if (rigidbody && Distance(rigidbody->Velocity(), MainRigidbody->Velocity()) > MaxSpeed) {
        // The velocity is replaced, not trimmed to MaxSpeed, so the part then moves exactly with
        // the main body.
        rigidbody->SetVelocity(MainRigidbody->Velocity());
    }

    const Vec3 fromParent = Object().Position() - parrantTransform->Position();
    if (Length(fromParent) <= MostStretch * StartDistanceToParant) return;
    if (rigidbody) rigidbody->Sleep();
    // A part that started 0.4 away may stretch to 0.6; beyond that it returns to 0.4, in the
    // direction it had drifted.
    Object().SetPosition(parrantTransform->Position() + Normalized(fromParent) * StartDistanceToParant);
    if (rigidbody) rigidbody->WakeUp();
}

}
