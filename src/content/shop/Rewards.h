#pragma once

#include "content/Content.h"

// What the player gets without paying money for it. All of it comes after the interface, the hero and the catalogue.
namespace Content {

/// The upgrade screen, and the burst around the hero at a new level.
void AddUpgrades(Scene& scene);
/// The seven-day calendar.
void AddDailyBonus(Scene& scene);
/// The helps that an ad pays for.
void AddHelpOffers(Scene& scene);

}
