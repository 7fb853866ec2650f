#pragma once

#include <array>
#include <vector>

#include "game/progression/stats/CharacterStat.h"
#include "game/progression/stats/StatsList.h"

namespace Game {

/// One upgradeable stat of a body.
struct StatsMas {
    static constexpr int MaxPoints = 5;

    std::string name;
    StatsList stat = StatsList::none;
    std::array<float, MaxPoints + 1> values{};  ///< By the points spent.
    int SpentPoints = 0;

    float ActualValue() const { return values.at(SpentPoints); }
};

/// A player body's stat tables and its stamina. The points spent belong to the profile, not to the body.
class StatsManager : public Engine::Tracked {
public:
    std::vector<StatsMas> upgradeValues;
    CharacterStat stamina{"Stamina"};
    int TimeForFullStaminaRegeneration = 60;  ///< Seconds.

    /// The first one initialised, until its body is destroyed.
    static Engine::Ref<StatsManager> Instance() { return instance; }

    /// Reads the points spent and refills the stamina.
    void Init();
    /// From the last entry of that stat; 0 without one.
    float GetPlayerStat(StatsList stat) const;
    void UpdateStats();
    void UpdateSpentPoints();

    /// The points spent on a stat.
    static int GetStat(StatsList stat);
    static void SaveStat(StatsList stat, int value);

private:
    static inline Engine::Ref<StatsManager> instance;
};

}
