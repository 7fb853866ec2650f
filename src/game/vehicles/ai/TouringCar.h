#pragma once

#include "game/Game.h"

namespace Game {

class Autopilot;
class DrivableVehicle;
class DummyDriver;

/// Sends a vehicle round a circuit from here whenever it is switched on and the last one is gone.
class TouringCar : public Component {
public:
    TemplateOf<DrivableVehicle> Vehicle;
    TemplateOf<Autopilot> Pilot;
    TemplateOf<DummyDriver> Puppet;
    std::vector<Ref<SceneObject>> Waypoints;

protected:
    // A step later, so that the stash has had its say at the start of the scene.
    void OnActivated() override { After(Time::Step, &TouringCar::SendOut); }

private:
    void SendOut();

    bool isOut = false;
};

}
