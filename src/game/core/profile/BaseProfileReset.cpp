/*
 * Clears the progress of one game from the profile. Entries whose keys are the member names of
 * three enums are removed directly; the other parts of the game are then asked to clear what they
 * keep themselves. One batch spans all of it, so the removals are saved together.
 */
#include "game/characters/factions/FactionsManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/missions/quests/QwestProfile.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/WeaponNameList.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/stats/StatsList.h"
#include "game/ui/tutorial/TrainingManager.h"

namespace Game {

namespace {

// The member names are the keys: a new member is cleared without a change here, while renaming one
// leaves its old entry behind.
template <class Keys>
void ClearValuesNamedBy() {
    for (const Keys key : EnumValues<Keys>()) BaseProfile::ClearValue(EnumName(key));
}

}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    const Settings::Batch batch;
    ClearValuesNamedBy<StatsList>();
    ClearValuesNamedBy<WeaponNameList>();
    ClearValuesNamedBy<QwestProfileList>();
    ClearValue(SkipTrainingKey);

    TrainingManager::ClearCompletedTrainingsInfo();
    ShopManager::ClearBI(false);
    PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
    PlayerInfoManager::ClearPlayerInfo();
    SurvivalRouletteController::Clear();
    WaveRouletteController::Clear();
    ArenaTutorial::ClearAll();
}

}
