/*
 * Gives a prop a rigid body when it is hit hard enough and takes it away again on deactivation. A
 * contact or an outside call leads to ReplaceOnDynamic, which adds the body once and starts the
 * speed clamp. OnDeactivated removes the body and restores the pose recorded at creation, so the
 * prop can be knocked loose anew.
 */
#include "game/world/sectors/PseudoDynamicObject.h"

#include "engine/animation/poses/ClipPlayer.h"
#include "engine/physics/Physics.h"

namespace Game {

void PseudoDynamicObject::OnCreated() {
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();
    if (const Ref<MeshCollider> collider = Object().Get<MeshCollider>()) collider->SetConvex(true);
}

void PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 torque) {
    SetAnimationEnabled(false);
    if (!alreadyDynamic) {
        alreadyDynamic = true;
        ownRigidbody = Object().Add<RigidBody>(static_cast<float>(BodyMass));
        Start(ClampSpeed());
    }
    ownRigidbody->AddForce(force, ForceMode::Impulse);
    ownRigidbody->AddTorque(torque, ForceMode::Impulse);
}

void PseudoDynamicObject::OnContact(const Contact& contact) {
    if (alreadyDynamic || !contact.OtherBody) return;
    const float impulse = Length(contact.Impulse);
    if (IsDebug) Log::Info("PDO collision impule = {0}", impulse);
    if (impulse < StayImpulse) return;

    // The solver has just stopped the hitter as at a wall; it gets back the speed it came with.
    contact.OtherBody->SetVelocity(contact.RelativeVelocity);
    // No impulse is added here; the contact only makes the prop movable.
    ReplaceOnDynamic({}, {});
}

void PseudoDynamicObject::OnDeactivated() {
    // While the object itself is still active, the prop stays loose.
    if (Object().IsActive() || !ownRigidbody) return;
    ownRigidbody->Destroy();
    ownRigidbody = nullptr;
    alreadyDynamic = false;
    Object().SetPositionAndRotation(initialPosition, initialRotation);
    SetAnimationEnabled(true);
}

Routine PseudoDynamicObject::ClampSpeed() {
    for (float left = RigidbodyClampSpeedPeriod; left > 0; left -= Time::Delta()) {
        co_await EndOfFrame();
        if (const Vec3 velocity = ownRigidbody->Velocity(); Length(velocity) > MaxVelocity) {
            // Only the length changes: with a limit of 75, a speed of 150 is halved and keeps its
            // direction.
            ownRigidbody->SetVelocity(Normalized(velocity) * MaxVelocity);
        }
    }
}

void PseudoDynamicObject::SetAnimationEnabled(bool enabled) {
    if (isAnimated) Object().Get<ClipPlayer>()->SetEnabled(enabled);
}

}
