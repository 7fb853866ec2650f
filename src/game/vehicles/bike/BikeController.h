#pragma once

#include "game/vehicles/VehicleController.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

/// Pedalling on the rear wheel paid for with stamina, steering of the front wheel, braking, a slow reverse, a jump
/// and a pitch torque from the lean axis. The bicycle is held upright while a wheel is on the ground, and a hard knock
/// throws the rider off. It drives in the frame; the base step still refills health and drowns the rider.
class BikeController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr const char* JumpAxisName = "Jump";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 14.8f;  ///< Metres per second of impact along the normal.
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float DropFromOffsetRate = 2;  ///< Metres the rider is lifted when thrown off.
    static constexpr float StaminaPerSecond = 1;
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;  ///< Newtons for one step: 6.4 m/s on a 500 kg bicycle.

    Ref<WheelCollider> FrontWheelCollider;
    Ref<WheelCollider> RearWheelCollider;
    float EngineTorque = 1500;  ///< Newton metres on the rear wheel at full pedalling.
    float SteerAngle = 40;      ///< Degrees of the front wheel at full lock.
    float Speed = 0;            ///< Signed km/h along the bicycle's forward axis.
    float maxSpeed = 180;       ///< km/h.
    float Brake = 2500;         ///< Newton metres at full braking.

    float MotorInput = 0;  ///< -1..1; 0 while crashed or too tired.
    bool brakingNow = false;
    float steerInput = 0;  ///< -1..1.
    bool crashed = false;  ///< The controls read 0: until seated, and from a throw-off on.
    bool reversing = false;
    float leanInput = 0;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Bicycle; }
    void Init(Game::DrivableVehicle& drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    /// Throws the rider off when the impact along the normal is `DropSpeed` or more, or when it comes in the air.
    void DropFromSpeed(float relativeSpeed);
    /// Only once the player can get out: a contact while he still glides to the saddle does nothing.
    void DropFrom() override;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool Riding() const { return static_cast<bool>(RearWheelCollider); }
    bool AnyWheelGrounded() const;
    void ReadInputs();
    void PayStamina();
    void Jump();
    void Drive();
    void BrakeOrCoast();
    Routine DropFromDelay();

    Ref<Game::DrivableVehicle> mainDrivableVehicle;
};

}
