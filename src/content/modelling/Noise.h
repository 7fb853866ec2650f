#pragma once

#include "content/Content.h"

namespace Content {

/// A number in 0..1 that depends only on its arguments.
float Hash(int x, int y, int z = 0, int seed = 0);

/// Smooth noise in 0..1 with features one unit across, repeating every `period` units.
float Noise(Vec2 point, int seed = 0, glm::ivec2 period = {1 << 16, 1 << 16});

}
