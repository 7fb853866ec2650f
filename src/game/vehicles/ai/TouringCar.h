#pragma once

#include "game/Game.h"

namespace Game {

class Autopilot;
class DrivableVehicle;
class DummyDriver;

/// Sends a vehicle round a circuit from here whenever it is switched on and the last one is gone, and again a while
/// after the last one has gone back to its pool, once the player does not see the start.
class TouringCar : public Component {
public:
    float ResendDelay = 5;  ///< Seconds.
    TemplateOf<DrivableVehicle> Vehicle;
    TemplateOf<Autopilot> Pilot;
    TemplateOf<DummyDriver> Puppet;
    std::vector<Ref<SceneObject>> Waypoints;

protected:
    // A step later, so that the stash has had its say at the start of the scene.
    void OnActivated() override { After(Time::Step, &TouringCar::SendOut); }

private:
    void SendOut();
    void SendAgain();

    bool isOut = false;
};

}
