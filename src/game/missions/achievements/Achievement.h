#pragma once

#include "game/missions/events/IEvent.h"

namespace Game {

/// A goal that is counted from the game's events until it is done.
class Achievement : public Component, public IEvent {};

}
