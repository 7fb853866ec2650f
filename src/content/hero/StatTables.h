#pragma once

#include "content/Content.h"
#include "game/progression/stats/StatsManager.h"

namespace Content {

/// What each upgrade point is worth. `toughness` scales health and its return, `strength` the damage of blows.
std::vector<StatsMas> PlayerStats(float toughness = 1, float strength = 1);

}
