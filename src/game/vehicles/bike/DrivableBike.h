#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Engine {
class Animator;
}

namespace Game {

class BikeTrigger;

/// A bicycle. It carries its own rider skeleton under `metarig`, which the player's skeleton replaces while he rides,
/// so that the bicycle's animator pedals and steers with his bones. It makes no contact sounds and takes no
/// collision damage: a hard knock only throws the rider off.
class DrivableBike : public DrivableVehicle {
public:
    Ref<SceneObject> metarig;
    Ref<SceneObject> DriverStatPoint;
    Ref<Game::BikeTrigger> BikeTrigger;  ///< May be none.

    /// The animator on the body, looked up on each call.
    Ref<Animator> animator() const;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// A bicycle taken again from its pool keeps what it had.
    void Init() override {}
    void Drive(Player& driver) override;
    void GetOut() override;
    void OnContact(const Contact& contact) override;
};

}
