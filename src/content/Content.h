#pragma once

// What every builder works with.

#include "game/Game.h"

namespace Content {
using namespace Engine;
using namespace Game;
}
