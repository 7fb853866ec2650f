#pragma once

#include "engine/platform/Settings.h"

namespace Game {

/// The plain settings that hold a mode's roulette chips, and the copy that they must match.
struct ChipKeys {
    std::string_view Chips;
    std::string_view Check;

    void Delete() const {
        Engine::Settings::Delete(Chips);
        Engine::Settings::Delete(Check);
    }
};

class SurvivalRouletteController {
public:
    static constexpr ChipKeys Keys{"ChipsSurvival", "ChipsCheetSurvival"};

    static void Clear() { Keys.Delete(); }
};

class WaveRouletteController {
public:
    static constexpr ChipKeys Keys{"ChipsWave", "ChipsCheetWave"};

    static void Clear() { Keys.Delete(); }
};

}
