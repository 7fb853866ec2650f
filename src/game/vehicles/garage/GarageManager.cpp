/*
 * Restores and changes the vehicle in the player's garage. SetVehicle stores the item's id and
 * leaves the spawning to the sensor, while OnStarted reads the id back and goes straight to the
 * respawner.
 */
#include "game/vehicles/garage/GarageManager.h"

#include "game/core/profile/BaseProfile.h"
#include "game/progression/items/GameItemVehicle.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/vehicles/garage/GarageSensor.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Game {
namespace {

constexpr const char* VehicleKey = "MainVehicle";

}

void GarageManager::OnStarted() {
    const int id = BaseProfile::ResolveValue(VehicleKey, 0);
    if (id == 0 || !ShopManager::Instance()->BoughtAlredy(id)) return;
    if (const Ref<GameItemVehicle> vehicle = ItemsManager::Instance()->GetItem(id).As<GameItemVehicle>()) {
        MainRespawner->SetNewObject(vehicle->VehiclePrefab, RespawnedObjectType::None, true);
    }
}

void GarageManager::SetVehicle(const GameItemVehicle& vehicle) {
    // The sensor sets this template even while a vehicle waits for room, so choosing the same one
    // again changes nothing.
    if (vehicle.VehiclePrefab == MainRespawner->ObjectPrefab) return;
    BaseProfile::StoreValue(vehicle.ID, VehicleKey);
    GarageSensor->SpawnNewVehicle(vehicle.VehiclePrefab);
}

}
