/*
 * Crosses models off a list as vehicles are entered, and completes when the list is empty. The
 * list shrinks in place and is stored next to the record, so that counter and list stay in step
 * across a save and load.
 */
#include "game/missions/achievements/CarThiefAchievement.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game {

void CarThiefAchievement::Init() {
    // The target is the list's length at this moment, so the list must be filled in before this
    // runs.
    achiveParams = {false, 0, static_cast<int>(carsYouNeed.size())};
}

void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(carsYouNeed, ListKey());
}

// A list stored empty belongs to a done achievement, and is not read back.
void CarThiefAchievement::LoadAchiev() {
    if (!LoadRecord() || achiveParams.isDone) return;
    if (std::vector<VehicleList> stored = BaseProfile::ResolveArray<VehicleList>(ListKey()); !stored.empty())
        carsYouNeed = std::move(stored);
}

void CarThiefAchievement::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    const VehicleList model = vehicle.VehicleSpecificPrefab->Name;
    const auto found = std::ranges::find(carsYouNeed, model);
    if (found == carsYouNeed.end()) return;
    if (*GameManager::ShowDebugs) Log::Info("Dude, You stole my {}", EnumName(model));
    // Removes one entry, so a model listed twice has to be entered twice.
    carsYouNeed.erase(found);
    ++achiveParams.achiveCounter;
    if (carsYouNeed.empty()) AchievComplite();
}

}
