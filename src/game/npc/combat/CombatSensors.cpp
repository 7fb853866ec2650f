/*
 * Passes what physics volumes touch on to an NPC's fighting brain. NPCSensor adds targets when
 * colliders enter and removes them when they leave, but only while its brain is inited.
 * SmartHumanoidCollisionTrigger reports its SensorType for as long as a collider stays inside.
 */
#include "game/npc/combat/CombatSensors.h"

#include "engine/physics/Collider.h"
#include "game/combat/HitTargets.h"
#include "game/core/GameManager.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {

bool NPCSensor::IsListenedTo() const {
    return SmartNpcController && SmartNpcController->IsInited();
}

void NPCSensor::OnVolumeEnter(Collider& other) {
    if (!IsListenedTo()) return;
    SmartHumanoidController& brain = *SmartNpcController;
    brain.AddTarget(MainEntityOf(other.Object().GetInParents<HitEntity>()), false);

    const Ref<DrivableVehicle> vehicle = other.Object().GetInParents<DrivableVehicle>();
    if (!vehicle) return;
    const Ref<VehicleStatus> hull = vehicle->GetVehicleStatus();
    // A driver who can be hurt is the target; one who cannot is replaced by the vehicle's hull,
    // with the flag false. An empty vehicle adds nothing at this step.
    if (vehicle->CurrentDriver && vehicle->DriverIsVulnerable()) {
        brain.AddTarget(vehicle->CurrentDriver, true);
    } else if (vehicle->CurrentDriver) {
        brain.AddTarget(hull, false);
    }
    if (!brain.VehiclesAsTargets) return;
    // Applies with or without a driver, so the hull of a vehicle with a protected driver is passed
    // twice, first with false and then with true.
    brain.AddTarget(hull, true);
    if (!hull) GameManager::DebugLog("Vehicle {} has no status", vehicle->Object().Name);
}

void NPCSensor::OnVolumeExit(Collider& other) {
    if (!IsListenedTo()) return;
    const Ref<HitEntity> entity = MainEntityOf(other.Object().GetInParents<HitEntity>());
    if (!entity) return;
    SmartNpcController->RemoveTarget(entity, true);
    if (DebugLog) GameManager::DebugLog("{}", entity->Object().Name);
}

void SmartHumanoidCollisionTrigger::OnVolumeStay(Collider&) {
    if (HumanoidController) HumanoidController->UpdateSensorInfo(SensorType);
}

}
