/*
 * Works out how hard a body is struck and by whom, hands its pose over to a ragdoll and measures
 * its speed over the ground. The functions keep no state; only SpeedGauge does, and it needs
 * Restart() before its first reading means anything.
 */
#include "game/characters/body/Knockdown.h"

#include "engine/physics/Physics.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game::Knockdown {

float Impact(const SceneObject& body, const Contact& contact, float vehicleFactor, float behindFactor) {
    constexpr float FromBehind = 0.2f;
    float impact = contact.ClosingSpeed();
    if (contact.Other->Object().Layer() == LayerNamed("BigDynamic")) impact *= vehicleFactor;
    // A cosine of 0.2 is an angle of about 78 degrees. Both factors can apply: a closing speed of
    // 5 with factors 2 and 1.5 gives 15.
    if (Dot(body.Forward(), Normalized(contact.RelativeVelocity)) > FromBehind) impact *= behindFactor;
    return impact;
}

Ref<HitEntity> FindCollisionDriver(const Contact& contact) {
    const Ref<VehicleStatus> vehicle = contact.Other->Object().GetInParents<VehicleStatus>();
    return vehicle ? vehicle->GetVehicleDriver() : nullptr;
}

void CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll, int layer, Vec3 velocity) {
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetPositionAndRotation(model.Position(), model.Rotation());
    ragdoll.SetLayer(layer);
    if (const Ref<RigidBody> body = ragdoll.Get<RigidBody>()) body->SetVelocity(velocity);

    // A child without a namesake in the model is skipped together with everything below it.
    for (SceneObject* child : ragdoll.Children()) {
        if (const Ref<SceneObject> bone = model.Find(child->Name)) CopyTransformRecurse(*bone, *child, layer, velocity);
    }
}

void SpeedGauge::Restart(Vec3 position, float grace) {
    lastPosition = position;
    checkSpeedTimer = grace;
}

float SpeedGauge::Read(Vec3 position, float elapsed) {
    // The position is stored during the grace time too, or the first real reading would span all
    // of it. `elapsed` must not be 0.
    const float speed = Length(Flat(position - std::exchange(lastPosition, position))) / elapsed;
    if (checkSpeedTimer <= 0) return speed;
    checkSpeedTimer -= elapsed;
    return 0;
}

}
