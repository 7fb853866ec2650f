#pragma once

#include "content/Content.h"
#include "game/modes/roulette/Prize.h"

// The prize roulette of the arena modes: its prizes, the two chip stores with their HUD buttons, and the panel.
namespace Content {

struct RoulettePrizes {
    Game::PrizeDistributionPtr Distribution;
    std::vector<Game::LuckPrize> LuckPrizes;
};

/// One per mode. Comes after the catalogue, whose items some prizes are.
RoulettePrizes WaveRoulettePrizes(const Scene& scene);
RoulettePrizes SurvivalRoulettePrizes(const Scene& scene);

/// Comes after the interface, the catalogue and the shop.
void AddRoulette(Scene& scene);

}
