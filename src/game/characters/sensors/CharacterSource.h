#pragma once

#include "game/Game.h"

namespace Game {

/// Marks the colliders by which trigger volumes know the player.
class CharacterSource : public Component {};

}
