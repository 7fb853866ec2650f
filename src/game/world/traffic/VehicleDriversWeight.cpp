/*
 * Draws a driver puppet at random from the first entry for the vehicle, and falls back to
 * DefaultDriver when there is no entry or the drawn prefab is empty or lacks a DummyDriver.
 */
#include "game/world/traffic/VehicleDriversWeight.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/vehicles/DummyDriver.h"

namespace Game {

TemplateOf<DummyDriver> VehicleDriversWeight::GetVehicleDriver(const TemplateOf<DrivableVehicle>& vehicle) const {
    const auto entry = std::ranges::find(VehicleDistributions, vehicle, &VehicleDistribution::Vehicle);
    const Template driver = entry != VehicleDistributions.end() ? entry->Distribution.GetRandomPrefab() : nullptr;
    if (driver && driver.Prototype().Get<DummyDriver>()) return driver;
    GameManager::DebugLog("Driver for '{}' not find", vehicle.Name());
    return DefaultDriver;
}

}
