/*
 * Turns single game events into progress towards a target. Deaths, purchases and kills add one to
 * the stored counter, a level replaces it, and these share one helper that completes the
 * achievement; sinking a tank completes at once.
 */
#include "game/missions/achievements/CountedAchievements.h"

#include "game/characters/player/Player.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {
namespace {

/// Counts, then completes at the target: the target's own event completes it, not the one after.
void CountTo(Achievement& achievement, int counter) {
    // Written before the test, so completion saves the final count: 19 deaths plus one stores 20.
    achievement.achiveParams.achiveCounter = counter;
    if (counter >= achievement.achiveParams.achiveTarget) achievement.AchievComplite();
}

}

void DieAchievment::PlayerDeadEvent(DethType) {
    CountTo(*this, achiveParams.achiveCounter + 1);
}

void GetLevellAchievement::GetLevelEvent(int level) {
    // A jump from level 19 to 21 still completes, as the test is for at least 20.
    CountTo(*this, level);
}

void GetStoreAchievement::GetShopEvent() {
    CountTo(*this, achiveParams.achiveCounter + 1);
}

void KillAchievement::NpcKilledEvent(Vec3, Faction, HitEntity& victim, Ref<HitEntity> killer) {
    if (dynamic_cast<VehicleStatus*>(&victim)) return;
    if (!killer || !dynamic_cast<Player*>(killer.Get())) return;
    CountTo(*this, achiveParams.achiveCounter + 1);
}

void DrownTankAchievement::VehicleDrawingEvent(DrivableVehicle& vehicle) {
    if (vehicle.GetVehicleType() == VehicleType::Tank) AchievComplite();
}

}
