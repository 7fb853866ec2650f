/*
 * Copies a vehicle's figures from its template into the shown stats and raises the catalogue's
 * best values.
 */
#include "game/progression/items/GameItemVehicle.h"

#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {

void GameItemVehicle::Init() {
    const SceneObject& model = VehiclePrefab.Prototype();
    const DrivableVehicle& vehicle = *model.Get<DrivableVehicle>();
    const StatAttribute figures[] = {
        {StatsList::DrivingMaxSpeed, vehicle.MaxSpeed},
        {StatsList::CarAcceleration, vehicle.Acceleration},
        {StatsList::CarHealth, model.GetInChildren<VehicleStatus>()->Health.Max},
    };
    for (const auto& [stat, value] : figures) {
        // BestOf gives null for stats that it does not compare, so figures may list only those it
        // knows. A best of 50 stays for a vehicle with 40 and becomes 60 for one with 60.
        float& best = *BestOf(stat);
        best = std::max(best, value);
        for (StatAttribute& shown : StatAttributes) {
            if (shown.StatType == stat) shown.Value = value;
        }
    }
}

}
