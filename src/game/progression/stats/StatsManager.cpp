/*
 * Combines the points saved in the profile with a body's stat tables. Init reads the points before
 * it rebuilds the stamina, because the table lookup depends on them. Saving a stat runs Init again
 * on the shared instance, which also refills its stamina.
 */
#include "game/progression/stats/StatsManager.h"

#include <algorithm>

#include "game/core/profile/BaseProfile.h"

namespace Game {

void StatsManager::Init() {
    if (!instance) instance = this;
    UpdateSpentPoints();
    UpdateStats();
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const auto entry = std::ranges::find(upgradeValues.rbegin(), upgradeValues.rend(), stat, &StatsMas::stat);
    return entry == upgradeValues.rend() ? 0 : entry->ActualValue();
}

void StatsManager::UpdateStats() {
    const float maximum = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(maximum, maximum);
    // A maximum of 120 over 60 seconds gives 2 per second.
    stamina.RegenPerSecond = maximum / static_cast<float>(TimeForFullStaminaRegeneration);
}

void StatsManager::UpdateSpentPoints() {
    const Engine::Settings::Batch batch;
    for (StatsMas& entry : upgradeValues) entry.SpentPoints = GetStat(entry.stat);
}

int StatsManager::GetStat(StatsList stat) {
    // The clamp keeps the result a valid index into StatsMas::values, whatever number the profile
    // holds.
    return std::clamp(BaseProfile::ResolveValue(Engine::EnumName(stat), 0), 0, StatsMas::MaxPoints);
}

void StatsManager::SaveStat(StatsList stat, int value) {
    BaseProfile::StoreValue(value, Engine::EnumName(stat));
    if (instance) instance->Init();
}

}
