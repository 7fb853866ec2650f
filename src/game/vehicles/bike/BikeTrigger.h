#pragma once

#include "game/Game.h"

namespace Game {

class VehicleController;

/// A trigger ahead of a two-wheeler's front wheel: whatever it meets throws the rider off. Enabled only while ridden.
class BikeTrigger : public Component {
public:
    Ref<VehicleController> controller;  ///< The one attached when it was last initialised.

    /// Takes the controller of the vehicle that it is mounted on.
    void Init();
    /// Switches the trigger on for a ride, volume and all, and takes the controller.
    void StartRide();
    /// Switches it off, volume too, so that traffic does not pay for what a parked two-wheeler would feel.
    void EndRide();

protected:
    void OnCreated() override;
    void OnVolumeEnter(Collider& other) override;
};

}
