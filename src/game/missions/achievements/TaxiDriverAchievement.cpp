/*
 * Runs a countdown while the player sits in a taxi and completes when it reaches 0. The record
 * holds the time driven, not the time left.
 */
#include "game/missions/achievements/TaxiDriverAchievement.h"

#include "game/vehicles/DrivableVehicle.h"

namespace Game {

void TaxiDriverAchievement::Init() {
    timeLeft = StartTime;
    achiveParams = {false, 0, ToInt(StartTime)};
}

void TaxiDriverAchievement::SaveAchiev() {
    // With 480 seconds left the counter is 120, and loading turns 120 back into 480.
    achiveParams.achiveCounter = ToInt(StartTime - timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    if (LoadRecord()) timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
}

void TaxiDriverAchievement::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab->Name == VehicleList::Taxi) isTimerOn = true;
}

void TaxiDriverAchievement::OnLateFrame() {
    if (!isTimerOn) return;
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    // Stopped first, or the next frame would complete it again.
    isTimerOn = false;
    AchievComplite();
}

}
