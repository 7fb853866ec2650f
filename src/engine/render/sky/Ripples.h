#pragma once

#include "engine/render/Assets.h"

namespace Engine {

/// A seamless patch of waves for water: red and green hold its slopes and blue its height, all round 0.5.
const TexturePtr& Ripples();

}
