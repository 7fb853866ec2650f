/*
 * Adds wheel physics and a temporary door interior to the drivable vehicle. OpenVehicleDoor swaps
 * the simple model for a pooled interior and HoldDoor times its stay. The timer, Drive and DeInit
 * all hand it back through the pool, whose return event leads to OnDoorInteriorReturned, where the
 * swap is undone.
 */
#include "game/vehicles/car/DrivableCar.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/car/CarSpecific.h"

namespace Game {

void DrivableCar::OnCreated() {
    DrivableVehicle::OnCreated();
    steeringWheels = Object().Get<SteeringWheels>();
    if (!steeringWheels) Log::Warning("Drivable car without steeringWheels");
    wheels = Object().GetAllInChildren<WheelCollider>(Inactive::Include);
}

void DrivableCar::CheckLocationOnGround() {
    OnGround = std::ranges::any_of(wheels, [](const auto& wheel) { return wheel->IsGrounded(); });
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 centre = (VehiclePoints.CenterOfMass ? *VehiclePoints.CenterOfMass : Object()).Position();
    float imbalance = 0;
    for (const Ref<WheelCollider>& wheel : wheels) {
        const Vec3 top = wheel->Object().Position();
        const float extension = Distance(wheel->WorldPose().Position, top) / wheel->SuspensionDistance;
        // Wheels on opposite sides count with opposite signs, so even springing cancels out. With
        // wheels 0.8 to each side, the left extended by 0.5 of its travel and the right by 0.25,
        // the sum is 0.4 - 0.2 = 0.2.
        imbalance += extension * Dot(centre - top, Object().Right());
    }
    MainRigidbody()->AddRelativeTorque(Axis::Forward * (imbalance * force));
}

bool DrivableCar::IsAbleToEnter() {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::Drive(Player& driver) {
    ReturnDoorInterior();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::DeInit() {
    ReturnDoorInterior();
    DrivableVehicle::DeInit();
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    // At most one interior is borrowed at a time, and none while a controller is at work.
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    PoolManager& pool = *PoolManager::Instance();
    vehicleSpecific = pool.GetFromPool(VehicleSpecificPrefab);
    whileDoorOpenLock = true;
    pool.AddBeforeReturnEvent(vehicleSpecific, {this, &DrivableCar::OnDoorInteriorReturned});
    SimpleModel->SetActive(false);
    vehicleSpecific->Object().SetParent(Object(), Keep::Local);

    const Ref<CarSpecific> interior = vehicleSpecific.As<CarSpecific>();
    if (interior) {
        ChangeBodyColor(interior->BodyRenderers);
        interior->SwingDoor(door, isGettingIn);
    }
    // With the default 3 seconds, entry is barred for 1.5 and the interior goes back after 3.
    doorRoutine = Start(HoldDoor(interior ? interior->GetOutAnimationTime : 1));
}

Routine DrivableCar::HoldDoor(float seconds) {
    co_await Seconds(seconds / 2);
    whileDoorOpenLock = false;
    co_await Seconds(seconds / 2);
    ReturnDoorInterior();
}

void DrivableCar::ReturnDoorInterior() {
    PoolManager::Instance()->ReturnToPool(vehicleSpecific);
}

void DrivableCar::OnDoorInteriorReturned(SceneObject&) {
    // A timer left running would send back the next interior too early.
    doorRoutine.Stop();
    whileDoorOpenLock = false;
    vehicleSpecific = nullptr;
    if (!controller) SimpleModel->SetActive(true);
}

}
