/*
 * Gives the shared vehicle behaviour a body that is held upright while the player rides and may
 * fall over otherwise. The roll lock is the state to watch: Drive sets it for the player, while
 * unseating an NPC rider or returning the body to its pool releases it. SetDummyDriver ties an NPC
 * rider to the motorcycle by listening to his damage and handing him the handlebar. A shot or a
 * hard contact then goes through UnseatRider, which turns him into a ragdoll and frees the body.
 * The pool's return events undo the listening and the lock.
 */
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/bike/BikeTrigger.h"
#include "game/vehicles/motorcycle/MotorcicleHandsPositionController.h"
#include "game/vehicles/motorcycle/MotorcycleController.h"

namespace Game {
namespace {

constexpr float StoppedBrakeTorque = 400;
constexpr float NpcLeanPerSteerDegree = 0.5f;
constexpr float NpcLeanRate = 15;  ///< Per second.
constexpr float HelmLock = 40;     ///< Degrees either way.

/// Turns the body about its forward axis to `roll` degrees, keeping its heading and pitch.
void SetRoll(RigidBody& body, float roll) {
    const Vec3 angles = body.Object().EulerAngles();
    body.Object().SetRotation(Euler(angles.x, angles.y, roll));
}

}

void DrivableMotorcycle::OnCreated() {
    DrivableVehicle::OnCreated();
    // TurnHelm adds its angle to this stored pose, not to the present one, so repeated calls do
    // not add up.
    if (Helm) helmRest = Helm->LocalEulerAngles();
}

Ref<Animator> DrivableMotorcycle::animator() const {
    return Object().Get<Animator>();
}

void DrivableMotorcycle::Init() {
    GetVehicleStatus()->Initialization(true);
    ChangeBodyColor(BodyRenderers);
    PoolManager::Instance()->AddBeforeReturnEvent(Object(), {this, &DrivableMotorcycle::OnReturned});
    RigidBody& body = *MainRigidbody();
    // The centre of mass is set with no rotation locked; the locks found here are put back
    // afterwards, so Init leaves them unchanged.
    const RotationLocks locks = body.Locks();
    body.SetLocks({});
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    body.SetLocks(locks);
}

void DrivableMotorcycle::OnReturned(SceneObject&) {
    // A pooled body is used again, so the inertia and the roll lock of the last ride must not stay
    // on it.
    MainRigidbody()->ResetInertia();
    ConstraintsSetup(false);
}

bool DrivableMotorcycle::IsAbleToEnter() {
    return IsLive() && !(DeepInWater && WaterSensor->InWater());
}

void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    MainRigidbody()->SetLocks(isIn ? RotationLocks{.Z = true} : RotationLocks{});
}

void DrivableMotorcycle::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    // MotorcycleController::DeInit puts another centre of mass back when a ride ends, so each new
    // ride has to apply this one again.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
    if (BikeTrigger) BikeTrigger->StartRide();
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->EndRide();
}

void DrivableMotorcycle::StopVehicle() {
    for (const auto& wheel : Object().GetAllInChildren<WheelCollider>()) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = StoppedBrakeTorque;
    }
    MainRigidbody()->SetVelocity({});
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    // Reading the roll back and writing it again moves the body by a rounding error, which a paused frame must not.
    if (Time::Delta() == 0) return;
    RigidBody& body = *MainRigidbody();
    const float roll = body.Object().EulerAngles().z;
    // A steer of 20 degrees aims at a roll of -10; with a frame of 0.02 s the share is 0.3, so an
    // upright body goes to -3 in that frame.
    SetRoll(body, LerpAngle(roll, -steer * NpcLeanPerSteerDegree, NpcLeanRate * Time::Delta()));
    TurnHelm(steer);
}

void DrivableMotorcycle::TurnHelm(float degrees) {
    // A request for 60 degrees turns the bar 40 from its rest pose.
    if (Helm) Helm->SetLocalRotation(Euler(helmRest + Vec3{0, 0, Clamp(degrees, -HelmLock, HelmLock)}));
}

void DrivableMotorcycle::SetDummyDriver(Ref<Game::DummyDriver> driver) {
    DrivableVehicle::SetDummyDriver(driver);
    // Without a seated rider who has a status there is nothing to listen to, and the handlebar is
    // not handed over.
    if (!DummyDriver || !DummyDriver->IsSeated() || !DummyDriver->DriverStatus) return;
    watchedRider = DummyDriver;
    DummyDriver->DriverStatus->DamageEvent.Subscribe(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    // The rider's arms and shoulders follow the bar.
    const auto pose = DummyDriver->Object().GetInChildren<MotorcicleHandsPositionController>();
    if (pose) pose->SteeringWheel = Helm;
    // The rider has a pool of his own and may leave before the motorcycle does; this event then
    // ends the subscription made above.
    PoolManager::Instance()->AddBeforeReturnEvent(*DummyDriver, {this, &DrivableMotorcycle::OnRiderReturned});
}

void DrivableMotorcycle::OnRiderReturned(SceneObject&) {
    // Goes by the rider who was subscribed to, since DummyDriver may refer to someone else by now.
    if (watchedRider && watchedRider->DriverStatus) watchedRider->DriverStatus->DamageEvent.UnsubscribeAll(this);
    watchedRider = nullptr;
    TurnHelm(0);
    // A controller means that the player rides, and his roll lock must survive the old rider's
    // return.
    if (controller) return;
    ConstraintsSetup(false);
    MainRigidbody()->ResetInertia();
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) {
    if (!DummyDriver || !DummyDriver->IsSeated() || !owner) return;
    // The difference leads from the rider to the owner, and the negative factor below reverses it:
    // 100 points of damage push him away from the owner with a vector 0.3 long.
    const Vec3 away = Normalized(owner->Object().Position() - DummyDriver->Object().Position());
    UnseatRider(owner, away * damage * -DamageForDropMultipler);
}

void DrivableMotorcycle::UnseatRider(Ref<HitEntity> disturber, Vec3 direction) {
    DummyDriver->DropRagdoll(disturber, direction, !DummyDriver->DriverDead, false, 0);
    FreeRoll();
}

void DrivableMotorcycle::FreeRoll() {
    ConstraintsSetup(false);
    MainRigidbody()->ResetInertia();
}

void DrivableMotorcycle::OnContact(const Contact& contact) {
    DrivableVehicle::OnContact(contact);
    const float impact = contact.ClosingSpeed();
    // The player's fall has its own, higher limit in the controller; the test below concerns the
    // NPC rider alone.
    if (const auto rider = controller.As<MotorcycleController>()) rider->DropFromSpeed(impact);
    // An impact of exactly 5 leaves him seated.
    if (impact <= SpeedForDrop || !DummyDriver || !DummyDriver->IsSeated()) return;
    // Hitting something that is no vehicle, such as a wall, leaves the disturber null.
    const Ref<VehicleStatus> other = contact.Other ? contact.Other->Object().GetInParents<VehicleStatus>() : nullptr;
    UnseatRider(other ? other->GetVehicleDriver() : nullptr, contact.Normal);
}

Vec3 DrivableMotorcycle::GetExitPosition(bool toLeft) {
    return VehiclePoints.At(toLeft ? VehiclePointsContainer::Main : VehiclePointsContainer::OtherSide).Position();
}

bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const SceneObject& driver, Vec3& offset,
                                             bool /*horizontalCheckOnly*/) {
    offset = {};
    const SceneObject& body = Object();
    // Both rays start at half the vehicle's height, so that low ground beside the wheels does not
    // count as an obstacle.
    const Vec3 middle = body.Position() + body.Up() * (VehicleSpecificPrefab->MaxHeight * 0.5f);
    const bool leftBlocked = Physics::Raycast(middle, -body.Right(), ExitLeftMinDistance, blockedLayerMask).has_value();
    if (leftBlocked) offset = VehiclePoints.At(VehiclePointsContainer::Main).Position() - driver.Position();
    const bool rightBlocked =
        Physics::Raycast(middle, body.Right(), ExitRightMinDistance, blockedLayerMask).has_value();
    if (rightBlocked) offset = VehiclePoints.At(VehiclePointsContainer::OtherSide).Position() - driver.Position();
    if (!(leftBlocked && rightBlocked)) return false;
    // With both sides blocked the upward offset replaces what was set above, and this is the one
    // case that returns true.
    offset = Axis::Up * ExitUpMinDistance;
    return true;
}

}
