#pragma once

#include "engine/math/Math.h"

namespace Game {

/// One physics step's input to a mech. The controller fills `move` and the buttons; the rest stay at their defaults.
struct MechInputs {
    Engine::Vec3 camMove{};
    Engine::Vec2 move{};  ///< x turns, y walks forward.
    Engine::Vec3 lookPos{};
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

}
