#pragma once

#include "game/Game.h"

/// Noise that drifts smoothly with game time.
namespace Game::SmoothRandom {

float Get(float speed);
Vec3 GetVector3(float speed);

}
