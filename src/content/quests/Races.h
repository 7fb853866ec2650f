#pragma once

#include "content/Content.h"

namespace Content {

/// What the story needs to know of a race to offer it.
struct RaceOffer {
    std::string Name;
    std::string Title;  ///< As the player reads it.
    Vec3 Start;         ///< The middle of the road at the start line.
    Vec3 Ahead;         ///< The way the cars start.
    int FirstPrize;     ///< Money.
};

/// By race number.
std::vector<RaceOffer> RaceOffers();

/// The race manager with the city's circuits, and the race's interface. Comes after the garage and the cutscenes.
void AddRaces(Scene& scene);

}
