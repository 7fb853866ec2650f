#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "game/vehicles/VehicleController.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

class CarSpecific;
class VehicleSound;
class VehicleStatus;

/// Arcade driving: the body is pushed along and the tyres steer it. The gears only shape the push and the sound.
class CarController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";

    Template ScratchParticles;
    PhysicsMaterial standartFrictionMaterial;  ///< The hull's, once the car has been stopped.

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Car; }
    void Init(Game::DrivableVehicle& drivableVehicle) override;
    void Animate(Game::DrivableVehicle& drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void FinishDeInit() override;
    void StopVehicle(bool inMoment) override;
    void Particles(const Contact& contact) override;
    bool EnabledToExit() const override;

    /// With every wheel.
    bool OnGround() const;
    /// In km/h, like the next.
    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    int Gear() const { return currGear; }
    void OnHit(Vec3 point);

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Drowning() override;

    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();
    void ProceedEngineSound(int id);

    Ref<CarSpecific> carSpecific;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<WheelCollider>> steerWheels;
    float speed = 0;  ///< Forward, in km/h.
    bool isBraking = false;
    float gearEffect = 0;       ///< Factor on the pull: it drops with every change up, and recovers.
    float speedToNextGear = 0;  ///< The km/h that one gear covers.

private:
    static constexpr int GearsCount = 6;

    void TakeSounds();
    void ApplyDrive(float throttle);
    void BrakeWheels();
    void ShiftTo(int gear);
    bool AnimatesDoor(const Game::DrivableVehicle& drivableVehicle) const;

    Ref<VehicleStatus> vehicleStatus;
    Ref<VehicleSound> vehicleSound;
    int currGear = 0;  ///< 0 is for starting and reversing.
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0;
    float averageSpeed = 0;
    bool reducePitch = false;  ///< The pitch is gliding to a new target.
    std::function<void()> deInitAction;
    Task doorWait;
    bool inited = false;
};

}
