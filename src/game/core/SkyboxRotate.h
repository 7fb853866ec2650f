#pragma once

#include "game/Game.h"

namespace Game {

/// Lets the clouds drift with game time.
class SkyboxRotate : public Component {
protected:
    void OnPhysicsStep() override;
};

}
