/*
 * Names the possible outcomes of an ad and the callback that receives one.
 */
#pragma once

#include "engine/scene/Event.h"

namespace Game {

enum class AdsResult { Failed, Skipped, Finished };

using AdsCallback = Engine::Callback<AdsResult>;

}
