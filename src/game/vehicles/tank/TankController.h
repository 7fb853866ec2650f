#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Curve.h"
#include "game/vehicles/VehicleController.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
class WheelCollider;
}

namespace Game {

/// Skid steering: the two tracks' wheels are driven apart, helped by a yaw push, so that the tank turns on the spot.
/// It drives in the physics step, and every frame puts its wheels on the ground, turns them and scrolls the tread.
class TankController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float MaxAngularVelocity = 5;  ///< Of the body while driven, radians per second.
    static constexpr float RpmMultipler = 6;        ///< Degrees a second per revolution a minute.
    static constexpr float OffsetReducer = 1000;    ///< Degrees of wheel turn per unit of tread offset.
    static constexpr float MaxWheelRpm = 1000;      ///< A wheel turning faster gets no drive.
    static constexpr float SmoothBrakeTorqueReducer = 5;
    static constexpr float SmoothBrakeSpeed = 25;     ///< Idle braking only below this `speed`.
    static constexpr float MinSpeedToHardBrake = 50;  ///< Rpm of the first wheel.
    static constexpr float SpeedToReversing = 50;     ///< Rpm of the first wheel.
    static constexpr float AccelerationReducer = 10;
    static constexpr float ToShowSpeedMultipler = 3;
    static constexpr float EngineRpmMultipler = 5;
    static constexpr float SmokeInitMinSpeed = 25;
    static constexpr float NormalExhaustMaxSpeed = 15;
    static constexpr float DeInitBrakeMultipler = 10;
    static constexpr float MoveDownRpm = -10;
    static constexpr float ReverseMaxSpeed = 30;  ///< `speed` up to which reversing drives.
    static constexpr float YawAssistMaxSpin = 1;  ///< Radians per second.

    std::vector<Ref<SceneObject>> WheelTransformLeft;
    std::vector<Ref<SceneObject>> WheelTransformsRight;
    std::vector<Ref<WheelCollider>> WheelCollidersLeft;
    std::vector<Ref<WheelCollider>> WheelCollidersRight;
    std::vector<Ref<SceneObject>> UselessGearTransformsLeft;
    std::vector<Ref<SceneObject>> UselessGearTransformsRight;
    std::vector<Ref<SceneObject>> TrackBoneTransformsLeft;
    std::vector<Ref<SceneObject>> TrackBoneTransformsRight;
    Ref<MeshRenderer> TrackObjectLeft;
    Ref<MeshRenderer> TrackObjectRight;
    Ref<SceneObject> ExhaustGasPoint;

    float TrackOffset = 0;  ///< Metres from the wheel's ground contact up to its track bone.
    float TrackScrollSpeedMultipler = 1;
    Curve EngineTorqueCurve;   ///< Factor on the drive torque, by `speed`.
    float EngineTorque = 250;  ///< Newton metres a wheel at full input.
    float BrakeTorque = 250;   ///< Newton metres a wheel at full braking.
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    float MaxSpeed = 80;    ///< In `speed` units; the body's, times the player's stat, from Init.
    float SteerTorque = 3;  ///< Yaw acceleration per unit of steering.
    Ref<AudioSource> EngineRunningAudioSource;
    AudioClipPtr EngineRunningAudioClip;
    Template WheelSlipPrefab;  ///< Dust, one for each wheel.
    Template NormalExhaustGas;
    Template HeavyExhaustGas;

    bool reversing = false;
    std::vector<Ref<WheelCollider>> allWheelColliders;  ///< Left, then right.
    std::vector<float> rotationValueLeft;               ///< Degrees each wheel has turned this ride.
    std::vector<float> rotationValueRight;
    float speed = 0;  ///< The body's speed in any direction, times `ToShowSpeedMultipler`.
    float acceleration = 0;
    float lastVelocity = 0;
    float engineRPM = 0;
    float motorInput = 0;
    float steerInput = 0;
    float currentVolume = 1;
    std::vector<Ref<ParticleSystem>> wheelParticles;  ///< In the order of `allWheelColliders`.
    Ref<ParticleSystem> initedNormalExhaustGas;
    Ref<ParticleSystem> initedHeavyExhaustGas;

    bool EngineEnabled() const { return engineEnabled; }

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Tank; }
    void Init(Game::DrivableVehicle& drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DisableEngine() override;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void Drowning() override;

private:
    void TakeRunningGear(const class DrivableTank& tank);
    void SetUpSmoke();
    void ReleaseSmoke();
    void OnGameSoundChanged(float volume);

    void Gears(const std::vector<Ref<SceneObject>>& gears, const std::vector<Ref<WheelCollider>>& wheels,
               const std::vector<float>& turned) const;
    void DriveTracks();
    void DriveSide(const std::vector<Ref<WheelCollider>>& wheels, float sign) const;
    void Braking() const;
    void Inputs();
    void AudioSetup() const;
    void SmokeRate() const;
    void AnimateSide(const std::vector<Ref<SceneObject>>& models, const std::vector<Ref<SceneObject>>& bones,
                     const std::vector<Ref<WheelCollider>>& wheels, std::vector<float>& turned) const;
    void ScrollTread(MeshRenderer& track, const std::vector<float>& turned) const;
    void BrakeAll(float torque) const;

    std::vector<Ref<SceneObject>> smokeObjects;  ///< The pooled objects of the emitters above.
};

}
