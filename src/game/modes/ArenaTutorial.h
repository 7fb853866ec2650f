#pragma once

#include "engine/platform/Settings.h"

namespace Game {

/// The guided first visit to the arena.
class ArenaTutorial {
public:
    static constexpr std::string_view StateKey = "ArenaTutorial";

    static void ClearAll() { Engine::Settings::Delete(StateKey); }
};

}
