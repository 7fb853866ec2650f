#pragma once

#include "game/Game.h"

namespace Game {

enum class RaceState { BeforeStart, Start, Race, Finish };

using RaceStateChanged = Engine::Event<RaceState>;
/// The place just given, and the player's place or 0.
using RacerFinished = Engine::Event<int, int>;

}
