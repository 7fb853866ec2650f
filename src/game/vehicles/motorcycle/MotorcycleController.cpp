/*
 * Drives the motorcycle while the player rides it. In each frame ReadInputs smooths the controls
 * and decides between braking and reversing, Drive turns them into steering, wheel torque and a
 * push on the body, and BrakeOrCoast sets the brakes. The lean is written late in the frame,
 * straight to the rotation, because the roll is locked against physics; the pitch torque belongs
 * to the physics step. Init must have found the wheels before any of this runs, and Riding, which
 * tests the rear wheel, guards these steps. A ride ends in DeInit, and a hard knock reaches that
 * end through DropFrom.
 */
#include "game/vehicles/motorcycle/MotorcycleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/helpers/MyCustomIK.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/player/StuffHelper.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/music/RadioManager.h"
#include "game/input/Controls.h"
#include "game/ui/DangerIndicator.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/motorcycle/MotorcycleSpecific.h"

namespace Game {
namespace {

constexpr float MaxAngularVelocity = 2;  ///< Radians per second, while ridden.
constexpr float SteerRate = 4;           ///< Per second.
constexpr float ReturnRate = 5;          ///< How much faster the bar comes back to the middle than it turns away.
constexpr float LeastWheelForce = 0.1f;  ///< Of the pull, just after a change up.
constexpr float MostWheelForce = 2;
constexpr float PushPerAcceleration = 1000;  ///< Newtons, added every frame.
constexpr float ReverseTorqueShare = 0.25f;
constexpr float ReverseTopSpeed = 10;        ///< km/h.
constexpr float StillRollingForward = 0.1f;  ///< Metres per second.
constexpr float LeanForTorque = 0.5f;
constexpr float PitchTorqueOnGround = 2000;
constexpr float PitchTorqueInAir = 5000;

}

void MotorcycleController::Init(Game::DrivableVehicle& drivableVehicle) {
    CarController::Init(drivableVehicle);
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    leanAngle = motorcycleSpecific->MaxLeanAngle;
    // Needs motorcycleSpecific, so it cannot move above that assignment.
    SwithDriverModel(true);

    helm = motorcycleSpecific->Helm;
    // Scales the wheel's angle to the bar's: with a HelmAngle of 30 and a SteerAngle of 40 the
    // factor is 0.75, so a wheel at 20 degrees shows the bar at 15.
    helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
    helmStartRotation = helm->LocalEulerAngles();

    // With the roll locked the body cannot tip over, and OnLateFrame sets the lean instead.
    MainRigidbody->SetLocks({.Z = true});
    MainRigidbody->SetMass(BikeMass);
    MainRigidbody->MaxAngularSpeed = MaxAngularVelocity;
    mainDrivableVehicle = drivableVehicle;

    FindTwoWheelerWheels(drivableVehicle, FrontWheelCollider, RearWheelCollider);
    FrontWheelController = FrontWheelCollider->Object().Get<SimpleWheelController>();
    RearWheelController = RearWheelCollider->Object().Get<SimpleWheelController>();
    FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    FrontWheelController->ResetWheelCollider();
    RearWheelController->ResetWheelCollider();

    steerInput = leanInput = MotorInput = 0;
    // The player's top speed stat is read once here, so a change during the ride counts from the
    // next one; the acceleration stat is read in every driven frame.
    maxSpeed = drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

void MotorcycleController::OnStarted() {
    // Fills just what is still empty, so references that Init has found stay as they are.
    if (!FrontWheelController && FrontWheelCollider)
        FrontWheelController = FrontWheelCollider->Object().Get<SimpleWheelController>();
    if (!RearWheelController && RearWheelCollider)
        RearWheelController = RearWheelCollider->Object().Get<SimpleWheelController>();
}

void MotorcycleController::SwithDriverModel(bool isGetin) {
    if (!isGetin) return;
    const StuffHelper& body = *PlayerManager::Instance()->CurrentStuffHelper;
    // Limbs with other names keep their bones.
    for (MyCustomIK::Limb& limb : motorcycleSpecific->HandsIKController->Limbs) {
        if (limb.LimbName == "RightArm") {
            limb.upperArm = body.RightUpperArm;
            limb.forearm = body.RightForeArm;
            limb.hand = body.RightHand;
        } else if (limb.LimbName == "LeftArm") {
            limb.upperArm = body.LeftUpperArm;
            limb.forearm = body.LeftForeArm;
            limb.hand = body.LeftHand;
        }
    }
}

Routine MotorcycleController::SwithDriverModelDelay(bool isGetin, float time) {
    co_await Seconds(time);
    SwithDriverModel(isGetin);
}

void MotorcycleController::DeInit(std::function<void()> callbackAfterDeInit) {
    // A ride ends once; a second call, as when the body goes back to its pool, only reports that it is over.
    if (!Riding()) {
        if (callbackAfterDeInit) callbackAfterDeInit();
        return;
    }
    // Undoes what the ride changed on the shared body: the bar's pose, the wheel point and the
    // centre of mass. The inertia is reset after the centre of mass, as it depends on it.
    helm->SetLocalRotation(Euler(helmStartRotation));
    FrontWheelController->WheelPoint = nullptr;
    MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
    MainRigidbody->ResetInertia();

    MotorInput = 0;
    ParkTwoWheeler(FrontWheelCollider, RearWheelCollider, Brake);
    // The exchange clears the flag along with the warning, so a warning that this ride did not
    // raise is left alone.
    if (std::exchange(drowningShown, false)) DangerIndicator::Instance()->Deactivate();
    CarController::DeInit(std::move(callbackAfterDeInit));
}

bool MotorcycleController::AnyWheelGrounded() const {
    return FrontWheelCollider->IsGrounded() || RearWheelCollider->IsGrounded();
}

// The controller outlives its ride while an interior plays its get-out, and a paused game must not pile up pushes,
// so every step below waits for a ride and for time to pass.

void MotorcycleController::OnFrame() {
    if (!Riding() || Time::Scale() == 0) return;
    // The inputs come first because the steps below use them, but the speed that they are scaled
    // by is still that of the last frame, since Drive measures it later.
    ReadInputs();
    player->stats.stamina.DoFixedUpdate();
    Drive();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    BrakeOrCoast();
    BrakeEffect();
}

void MotorcycleController::ReadInputs() {
    if (mainDrivableVehicle->DeepInWater && mainDrivableVehicle->WaterSensor->InWater()) {
        MotorInput = 0;
        EngineAudioSource->Stop();
        DangerIndicator::Instance()->Activate("You are drowning.");
        drowningShown = true;
        RadioManager::Instance()->DisableRadio();
        return;
    }
    if (std::exchange(drowningShown, false)) DangerIndicator::Instance()->Deactivate();

    leanInput = Controls::GetAxis(LeanAxisName);
    // While held, the throttle and the bar go straight to 0 without smoothing, so no leftover
    // steering is there at the release.
    if (crashed) {
        MotorInput = steerInput = 0;
        reversing = false;
        return;
    }
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    // With a frame of 0.02 s the share is 0.08 at standstill and 0.06 at top speed; letting go at
    // standstill makes it 0.4.
    float rate = Time::Delta() * SteerRate * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    if (steer == 0) rate *= ReturnRate;
    // The clamp keeps a long frame from overshooting: at 0.1 s a released bar would get a share of
    // 2, and gets 1, which lands on the middle.
    steerInput += (steer - steerInput) * Clamp01(rate);
    // Pulling back while rolling forward brakes; once the forward speed falls below 0.1 the same
    // input drives backwards.
    reversing = MotorInput < 0 && Dot(MainRigidbody->Velocity(), Object().Forward()) < StillRollingForward;
}

void MotorcycleController::Drive() {
    FrontWheelController->ResetWheelCollider();
    RearWheelController->ResetWheelCollider();
    speed = CalcSpeedKmh();

    // Full steering gives 40 degrees at standstill and 30 at top speed.
    const float angle = SteerAngle * steerInput * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    FrontWheelCollider->SteerAngle = angle;
    helm->SetLocalRotation(Euler(helmStartRotation + Vec3{0, 0, angle * helmAngleMultiplier}));

    // Above the limit neither the wheel nor the push adds speed, but nothing here slows the body
    // down.
    if (speed > maxSpeed) {
        RearWheelCollider->MotorTorque = 0;
    } else if (!reversing) {
        // The push acts on the body and not through the tyres, so without this test it would also
        // speed up a motorcycle in the air.
        const bool pushes = MotorInput > 0 && AnyWheelGrounded();
        const float push = pushes ? mainDrivableVehicle->Acceleration *
                                        player->stats.GetPlayerStat(StatsList::CarAcceleration) * MotorInput
                                  : 0;
        // At full throttle this ranges from 150 to 3000 newton metres. A negative throttle counts
        // as 0 here, so the motor does not turn backwards while braking.
        RearWheelCollider->MotorTorque =
            Clamp(gearEffect, LeastWheelForce, MostWheelForce) * Clamp01(MotorInput) * EngineTorque;
        MainRigidbody->AddForce(mainDrivableVehicle->Object().Forward() * (PushPerAcceleration * push));
    }
    // The limit is on the speed backwards, which is negative.
    if (reversing) {
        // Full throttle backwards gives -375 newton metres until 10 km/h is reached, then 0.
        RearWheelCollider->MotorTorque =
            std::abs(speed) < ReverseTopSpeed ? MotorInput * EngineTorque * ReverseTorqueShare : 0;
    }
}

void MotorcycleController::BrakeOrCoast() {
    isBraking = SetTwoWheelerBrakes(*FrontWheelCollider, *RearWheelCollider, MotorInput, reversing, Brake);
    // Adds to the wheel brakes: a throttle of -1 makes a force of 2500 newtons against the forward
    // direction. In the air there is nothing to brake on, so it is left out.
    if (isBraking && AnyWheelGrounded())
        MainRigidbody->AddForce(mainDrivableVehicle->Object().Forward() * (MotorInput * Brake));
}

void MotorcycleController::OnLateFrame() {
    if (!Riding() || Time::Scale() == 0) return;
    SceneObject& body = mainDrivableVehicle->Object();
    // In the air or upside down the roll is left as it is.
    if (!AnyWheelGrounded() || body.Up().y <= 0) return;
    const float lean = -leanAngle * steerInput;
    // Up to speedToNextGear the lean grows with speed: with a full lean of 30 degrees, 45 of 180
    // km/h gives 7.5. Beyond it the full lean applies, and the gradual blend below softens the
    // step.
    const float target = speed > speedToNextGear ? lean : speed * lean / maxSpeed;
    const Vec3 angles = body.EulerAngles();
    body.SetRotation(Euler(angles.x, angles.y, LerpAngle(angles.z, target, LeanRate * Time::Delta())));
}

void MotorcycleController::OnPhysicsStep() {
    if (!Riding() || std::abs(leanInput) <= LeanForTorque) return;
    const float strength = AnyWheelGrounded() ? PitchTorqueOnGround : PitchTorqueInAir;
    // A lean input of 0.8 gives a torque of 1600 on the ground and 4000 in the air, about the
    // body's own X axis.
    MainRigidbody->AddRelativeTorque({strength * leanInput, 0, 0});
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    if (!Riding()) return;
    // The impact is in metres per second, unlike `speed`: 15 is 54 km/h. A touch at 3 throws the
    // rider off in the air but not with a wheel on the ground.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void MotorcycleController::DropFrom() {
    if (!PlayerInteractionsManager::Instance()->IsPossibleGetOut() || !Object().IsActive()) return;
    Start(DropFromDelay());
}

Routine MotorcycleController::DropFromDelay() {
    if (IsInitialized) {
        PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
        Player& rider = *interactions.Player();
        MainRigidbody->SetLocks({});
        // Lifts the rider by one unit and detaches him before he becomes a ragdoll, so that he
        // starts clear of the motorcycle and does not move with it as its child.
        rider.Object().Translate(Axis::Up, Space::World);
        rider.Object().SetParent(nullptr);
        interactions.ResetCharacterHipsParent();
        // The ragdoll takes over the motorcycle's velocity, so the rider flies on in the direction
        // of travel.
        rider.ReplaceOnRagdoll(true, MainRigidbody->Velocity(), false);
        MainRigidbody->SetLocks({});
        interactions.GetOutFromVehicle(true);
    }
    co_await Seconds(DropFromTimeOut);
}

}
