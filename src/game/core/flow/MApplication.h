#pragma once

#include "engine/platform/Device.h"
#include "game/Game.h"
#include "game/core/flow/Constants.h"

namespace Game {

/// What one scene leaves for the next. From its first use on, the screen stays lit.
struct MApplication {
    int CurrentLevel = 1;
    Constants::MenuState MenuState = Constants::MenuState::None;  ///< What the next menu opens with.

    MApplication() { Device::Current().NeverSleep = true; }

    static MApplication& instance() { return World::Service<MApplication>(); }
};

}
