/*
 * Tracks what is inside the garage and swaps in a new vehicle when there is room. The volume
 * events maintain enteredVehicles and garageOccupied, which CheckSpawnAvaible consults. A spawn
 * that is refused stays in newVehicle, and SlowUpdate tries it again on each tick while
 * spawnRequest is set.
 */
#include "game/vehicles/garage/GarageSensor.h"

#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleParts.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Game {
namespace {

bool PlayerSitsIn(const SceneObject& vehicle) {
    return PlayerInteractionsManager::Instance()->Player()->Object().IsUnder(vehicle);
}

SceneObject& VehicleOf(const Ref<VehicleSource>& source) {
    return source->RootVehicle()->Object();
}

}

void GarageSensor::OnActivated() {
    // Deactivation drops spawnRequest but keeps newVehicle, so a waiting vehicle gets another try
    // here.
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::OnVolumeEnter(Collider& other) {
    const Ref<VehicleSource> source = other.Object().Get<VehicleSource>();
    if (!source || std::ranges::count(enteredVehicles, source) > 0) return;
    enteredVehicles.push_back(source);
    // A vehicle that goes back to its pool from here is never heard to leave.
    PoolManager::Instance()->AddBeforeReturnEvent(VehicleOf(source), {this, &GarageSensor::Forget});
}

void GarageSensor::OnVolumeStay(Collider& other) {
    if (!other.Object().Get<VehicleSource>()) garageOccupied = true;
}

void GarageSensor::OnVolumeExit(Collider& other) {
    if (const Ref<VehicleSource> source = other.Object().Get<VehicleSource>()) Forget(VehicleOf(source));
}

void GarageSensor::Forget(SceneObject& vehicle) {
    std::erase_if(enteredVehicles, [&](const Ref<VehicleSource>& source) { return &VehicleOf(source) == &vehicle; });
}

void GarageSensor::SlowUpdate() {
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    // Cleared after the attempt, so that the next one sees what the stay events report in between.
    garageOccupied = false;
}

bool GarageSensor::CheckSpawnAvaible() {
    if (const Ref<SceneObject> current = GarageRespawner->GetControlledObject()) {
        const auto isCurrent = [&](const Ref<VehicleSource>& source) { return current == &VehicleOf(source); };
        // The current vehicle blocks its successor while the player sits in it or while it is
        // outside the garage.
        if (PlayerSitsIn(*current) || std::ranges::none_of(enteredVehicles, isCurrent)) return false;
    }
    if (garageOccupied) return false;
    // Loops over a copy, because each return calls Forget, which erases from the list itself.
    for (const Ref<VehicleSource>& source : std::vector(enteredVehicles)) {
        if (!PlayerSitsIn(VehicleOf(source))) PoolManager::Instance()->ReturnToPool(VehicleOf(source));
    }
    return enteredVehicles.empty();
}

void GarageSensor::SpawnNewVehicle(Template newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    if (CheckSpawnAvaible()) {
        // The last argument tells a spawn made at once (true) from one that had to wait (false),
        // so spawnRequest may be cleared only afterwards.
        GarageRespawner->SetNewObject(newVehiclePrefab, RespawnedObjectType::None, !spawnRequest);
        newVehicle = nullptr;
        spawnRequest = false;
    } else {
        GarageRespawner->ObjectPrefab = newVehiclePrefab;
        if (IsLive()) spawnRequest = true;
    }
}

}
