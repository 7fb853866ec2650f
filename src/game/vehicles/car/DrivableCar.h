#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

class SteeringWheels;

class DrivableCar : public DrivableVehicle {
public:
    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    bool HasExitAnimation() const override { return HasExitAnim; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    /// Rights the body in proportion to how unevenly its wheels are sprung.
    void ApplyStabilization(float force) override;
    void DeInit() override;
    bool IsAbleToEnter() override;
    void Drive(Player& driver) override;
    /// For an NPC's exit: borrows the interior for as long as its door moves.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;

protected:
    void OnCreated() override;
    void CheckLocationOnGround() override;

private:
    Routine HoldDoor(float seconds);
    void ReturnDoorInterior();
    void OnDoorInteriorReturned(SceneObject&);

    Ref<SteeringWheels> steeringWheels;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<VehicleSpecific> vehicleSpecific;
    Task doorRoutine;
    bool whileDoorOpenLock = false;
};

}
