/*
 * Crosses kinds of death off a list and completes when the list is empty. The counter rises by one
 * for each entry removed, so a kind that is no longer listed changes nothing.
 */
#include "game/missions/achievements/SuicideAchievment.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/profile/BaseProfile.h"

namespace Game {

void SuicideAchievment::Init() {
    achiveParams = {false, 0, static_cast<int>(deathYouNeed.size())};
}

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(deathYouNeed, ListKey());
}

void SuicideAchievment::LoadAchiev() {
    LoadRecord();
    std::vector<DethType> stored = BaseProfile::ResolveArray<DethType>(ListKey());
    // An empty list is also what a done achievement stores; deathYouNeed is then left as it
    // stands.
    if (stored.empty()) {
        if (*GameManager::ShowDebugs) Log::Info("Oops, No dethYouNeed");
        return;
    }
    deathYouNeed = std::move(stored);
}

void SuicideAchievment::PlayerDeadEvent(DethType kind) {
    if (*GameManager::ShowDebugs) Log::Info("deth = {}", EnumName(kind));
    const auto found = std::ranges::find(deathYouNeed, kind);
    if (found == deathYouNeed.end()) return;
    deathYouNeed.erase(found);
    ++achiveParams.achiveCounter;
    if (deathYouNeed.empty()) AchievComplite();
}

}
