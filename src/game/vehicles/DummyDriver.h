#pragma once

#include "game/Game.h"

namespace Game {

class DriverStatus;

/// Sits at the wheel of an NPC's vehicle in place of a real NPC: a posed model and a hit box.
class DummyDriver : public Component {
public:
    using DummyEvent = Event<>;

    Template DriverNPC;  ///< Who it becomes when it leaves the vehicle.
    bool DriverDead = false;
    Ref<Game::DriverStatus> DriverStatus;
    DummyEvent DummyExitEvent;  ///< When an animated exit has ended.

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }

private:
    Ref<SceneObject> initedDriverModel;
};

}
