/*
 * Shared helpers for vehicle parts: cached lookups, wheels whose models follow their colliders,
 * and the brakes, wheels and guns that several kinds of vehicle handle alike. The two-wheeler
 * functions keep no state; the caller holds the two wheel references, which FindTwoWheelerWheels
 * fills and ParkTwoWheeler empties.
 */
#include "game/vehicles/VehicleParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game {

// Searched for on first use and then kept. A failed search is not remembered, so the next call
// looks again.
Ref<BoxCollider> VehicleSource::SourceCollider() {
    return sourceCollider ? sourceCollider : sourceCollider = Object().Get<BoxCollider>();
}

Ref<DrivableVehicle> VehicleSource::RootVehicle() {
    return owner ? owner : owner = Object().GetInParents<DrivableVehicle>();
}

void SimpleWheelController::OnCreated() {
    constexpr float FarthestReach = 1.5f;
    if (!WheelModel) WheelModel = Object().Child(0);
    if (!Wheel) Wheel = Object().Get<WheelCollider>();
    startWheelRadius = Wheel->Radius;
    // A wheel of radius 0.4 may grow to 0.6.
    maxWheelRadius = startWheelRadius * FarthestReach;
}

void SimpleWheelController::ResetWheelCollider() {
    Wheel->Radius = startWheelRadius;
}

// Shrinks twice as fast as it grows. With a step of 0.02 and a start radius of 0.4, a grounded
// wheel at 0.41 would come to 0.37 and is held at 0.4. Growth is tested before it is added, so it
// can pass the maximum by less than one step.
void SimpleWheelController::AdaptRadius() {
    if (Wheel->IsGrounded()) {
        Wheel->Radius = std::max(Wheel->Radius - 2 * Time::Step, startWheelRadius);
    } else if (Wheel->Radius < maxWheelRadius) {
        Wheel->Radius += Time::Step;
    }
}

void SimpleWheelController::OnFrame() {
    if (!WheelModel || !Wheel) return;
    const Pose pose = Wheel->WorldPose();
    // A bike wheel takes only its height from the suspension; the fork fixes the rest of its
    // position.
    const bool inFork = IsBikeWheel && WheelPoint;
    WheelModel->SetPositionAndRotation(inFork ? WithY(WheelPoint->Position(), pose.Position.y) : pose.Position,
                                       pose.Rotation);
}

void ContactRerouting::OnContact(const Contact& contact) {
    Reciever->OnContact(contact);
}

bool SetTwoWheelerBrakes(WheelCollider& front, WheelCollider& rear, float motorInput, bool reversing, float brake) {
    constexpr float DeadZone = 0.05f;
    constexpr float CoastingBrakeShare = 1.f / 25;
    constexpr float FrontBrakeShare = 1.f / 5;
    // With a brake of 500, a resting pedal gives 20 on each wheel. Pulled back to -0.5 it gives 50
    // in front and 250 at the rear.
    if (std::abs(motorInput) <= DeadZone) {
        front.BrakeTorque = rear.BrakeTorque = brake * CoastingBrakeShare;
        return false;
    }
    if (motorInput < 0 && !reversing) {
        front.BrakeTorque = std::abs(motorInput) * FrontBrakeShare * brake;
        rear.BrakeTorque = brake * std::abs(motorInput);
        return true;
    }
    front.BrakeTorque = rear.BrakeTorque = 0;
    return false;
}

void FindTwoWheelerWheels(DrivableVehicle& vehicle, Ref<WheelCollider>& front, Ref<WheelCollider>& rear) {
    const Ref<SteeringWheels> steering = vehicle.Object().GetInChildren<SteeringWheels>();
    // Without steering wheels each wheel found counts as the rear one, and front keeps what the
    // caller passed. Of several rear wheels the last found wins.
    for (const Ref<WheelCollider>& wheel : vehicle.Object().GetAllInChildren<WheelCollider>()) {
        const bool isFront = steering && !steering->Wheels.empty() && steering->Wheels.front() == wheel;
        (isFront ? front : rear) = wheel;
    }
}

// Both wheels must be set. The references are the caller's own, so they are empty afterwards while
// the brakes stay on.
void ParkTwoWheeler(Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brake) {
    rear->MotorTorque = 0;
    front->BrakeTorque = rear->BrakeTorque = brake;
    front = rear = nullptr;
}

void MountGun(SceneObject& gun, SceneObject& point) {
    gun.SetParent(point, Keep::Local);
    gun.SetLocalPosition({});
    gun.SetLocalRotation({});
}

void DismountGun(RangedWeapon& gun, const Tracked& listener) {
    // The gun will serve another vehicle from the pool, and would still report to this listener if
    // it stayed subscribed.
    gun.InflictDamageEvent.UnsubscribeAll(&listener);
    gun.PerformAttackEvent.UnsubscribeAll(&listener);
    gun.DeInit();
    PoolManager::Instance()->ReturnToPool(gun);
}

}
