/*
 * Turns a turret about one axis by its own small simulation: gathered torque becomes spin, spin
 * becomes an angle, and the pose is rebuilt from the resting rotation. Recoil goes to the hull's
 * body instead.
 */
#include "game/vehicles/tank/TurretHinge.h"

#include "engine/physics/RigidBody.h"

namespace Game {

void TurretHinge::OnCreated() {
    rest = Object().LocalRotation();
}

Ref<RigidBody> TurretHinge::Hull() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetInParents<RigidBody>() : nullptr;
}

void TurretHinge::AddVelocityChange(Vec3 change) {
    if (const Ref<RigidBody> hull = Hull())
        hull->AddForceAtPosition(change * Mass, Object().Position(), ForceMode::Impulse);
}

void TurretHinge::OnPhysicsStep() {
    spin += std::exchange(pendingTorque, 0.f) / Inertia * Time::Step;
    spin *= std::max(0.f, 1 - AngularDamping * Time::Step);
    spin = Clamp(spin, -MaxAngularSpeed, MaxAngularSpeed);
    angle += spin * RadToDeg * Time::Step;
    if (UseLimits && limits.Max - limits.Min < 360) {
        const float held = Clamp(angle, limits.Min, limits.Max);
        // Dropping the spin at a stop lets the turret swing back at once.
        if (held != angle) spin = 0;
        angle = held;
    } else {
        // Keeps a freely turning angle within half a turn of zero.
        angle = DeltaAngle(0, angle);
    }
    Object().SetLocalRotation(AngleAxis(angle, HingeAxis) * rest);
}

}
