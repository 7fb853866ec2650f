#pragma once

#include "game/vehicles/car/CarController.h"

namespace Game {

class MotorcycleSpecific;
class SimpleWheelController;

/// Rear-wheel drive with a steering lock that narrows with speed, a turning handlebar, a lean into turns and a pitch
/// torque from the lean axis. The car's gears, engine sound, brake lights and exits come with it. It drives in the
/// frame and leans late in it; a hard knock throws the rider off.
class MotorcycleController : public CarController {
public:
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 15;  ///< Metres per second of impact that throw the rider off.
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float LeanRate = 4;  ///< Per second.
    static constexpr float SteerSpeedRate =
        0.25f;  ///< The share of the lock, and of the steering speed, lost at top speed.

    Ref<WheelCollider> FrontWheelCollider;
    Ref<WheelCollider> RearWheelCollider;
    Ref<SimpleWheelController> FrontWheelController;
    Ref<SimpleWheelController> RearWheelController;
    float EngineTorque = 1500;  ///< Newton metres on the rear wheel at full throttle.
    float SteerAngle = 40;      ///< Degrees of the front wheel at full lock, standing still.
    float Brake = 2500;         ///< Newton metres at full braking.
    float maxSpeed = 180;       ///< km/h.

    float MotorInput = 0;  ///< -1..1.
    float steerInput = 0;  ///< Smoothed, -1..1.
    float leanInput = 0;
    bool crashed = false;  ///< The controls read 0: a race holds the rider at the start.
    bool reversing = false;

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Motorbike; }
    void Init(Game::DrivableVehicle& drivableVehicle) override;
    using CarController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    /// Throws the rider off when the impact along the normal is `DropSpeed` or more, or when it comes in the air.
    void DropFromSpeed(float relativeSpeed);
    void DropFrom() override;
    /// Gives the interior's hands to the player's arms.
    void SwithDriverModel(bool isGetin);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

private:
    bool Riding() const { return static_cast<bool>(RearWheelCollider); }
    bool AnyWheelGrounded() const;
    void ReadInputs();
    void Drive();
    void BrakeOrCoast();
    Routine DropFromDelay();
    Routine SwithDriverModelDelay(bool isGetin, float time);

    Ref<Game::DrivableVehicle> mainDrivableVehicle;
    Ref<MotorcycleSpecific> motorcycleSpecific;
    Ref<SceneObject> helm;
    Vec3 helmStartRotation{};
    float helmAngleMultiplier = 1;
    float leanAngle = 0;
    bool drowningShown = false;
};

}
