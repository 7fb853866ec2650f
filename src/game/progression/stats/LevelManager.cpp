/*
 * Adds gained experience to the player's counters and raises the level for as long as the counter
 * covers the current level's cost. That cost is recomputed from the level after each rise.
 */
#include "game/progression/stats/LevelManager.h"

#include "game/core/GameManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/counters/PlayerInfoManager.h"

namespace Game {

void LevelManager::OnCreated() {
    instance = this;
    UpdateExpForNextLevel();
}

void LevelManager::UpdateExpForNextLevel() {
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

// Compounds the growth once per level, converting to int each time: from 1000 at 0.1, two levels
// give 1100 and then 1210.
int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    for (int i = 0; i < lvl; ++i) {
        const auto previous = static_cast<float>(exp);
        exp = ToInt(PercenOfExpForNextLevel * previous + previous);
    }
    return exp;
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    PlayerInfoManager& counters = *PlayerInfoManager::Instance();
    counters.ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    while (PlayerInfoManager::Experience() >= ExpForNextLevel) {
        LevelUp();
        // Must be taken before the cost is updated, as it is measured against the level just left:
        // 2500 gained from nothing at level 0 pays 1000, then 1100, and leaves 400.
        const int excess = PlayerInfoManager::Experience() - ExpForNextLevel;
        UpdateExpForNextLevel();
        PlayerInfoManager::SetExperience(0);
        counters.ChangeInfoValue(PlayerInfoType::Experience, excess);
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager::AddUpgradePoints(1);
    PlayerInfoManager::SetLevel(PlayerInfoManager::Level() + 1);
    GameEventManager::Instance()->Event.GetLevelEvent(PlayerInfoManager::Level());
    OnLevelUpAction();
    GameManager::DebugLog("new lvl: {}", PlayerInfoManager::Level());
}

}
