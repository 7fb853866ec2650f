#pragma once

#include "game/Game.h"
#include "game/camera/Modes.h"

namespace Game {

/// The camera looks through the colliders on this very object.
class IgnoreCollision : public Component {
public:
    std::vector<Modes::Type> NeededCameraMods;  ///< Empty for every mode.

    bool IsWorkingForCurrentCamera() const;
};

/// The camera looks through the colliders on this very object, and fades its mesh meanwhile.
class TransparentCollision : public Component {};

}
