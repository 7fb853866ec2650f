#pragma once

#include "game/characters/sensors/SurfaceSensor.h"

namespace Game {

class Player;

/// The player's surface sensor. It goes on working in a vehicle, where the player's own step does not run.
class PlayerSurfaceSensor : public SurfaceSensor {
public:
    Ref<Player> player;

protected:
    void OnPhysicsStep() override;
};

}
