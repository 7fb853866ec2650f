#pragma once

// What every file of the game's rules works with.

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/Scene.h"
#include "engine/scene/time/Time.h"

namespace Game {
using namespace Engine;
}
