/*
 * Runs a ridden bicycle. Each frame it reads the controls, settles stamina, then sets motor
 * torque, steering and brakes; the late frame takes out the roll. A ride counts as on while
 * RearWheelCollider is set, and most entry points test that first. A hard knock sets crashed and,
 * after a short wait, turns the rider into a ragdoll and takes him off the vehicle.
 */
#include "game/vehicles/bike/BikeController.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/input/Controls.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/bike/BikeAnimatorController.h"
#include "game/vehicles/bike/DrivableBike.h"

namespace Game {
namespace {

constexpr float MaxAngularVelocity = 2;  ///< Radians per second, while ridden.
constexpr float TooTired = 10;           ///< Stamina at or below which the pedals give nothing.
constexpr float ReverseTorqueShare = 1.f / 5;
constexpr float ReverseTopSpeed = 10;  ///< km/h.
constexpr float LeanForTorque = 0.3f;
constexpr float PitchTorque = 5000;
constexpr float KmhPerMetreASecond = 3.6f;
constexpr float LyingOnItsSide = 0.4f;  ///< The up component of the bicycle's up axis below which it lies down.

}

void BikeController::Init(Game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    // This lock stays until DeInit or a throw-off clears it.
    MainRigidbody->SetLocks({.Z = true});
    MainRigidbody->SetMass(BikeMass);
    MainRigidbody->MaxAngularSpeed = MaxAngularVelocity;
    mainDrivableVehicle = drivableVehicle;

    FindTwoWheelerWheels(drivableVehicle, FrontWheelCollider, RearWheelCollider);
    const Ref<DrivableBike> bike = drivableVehicle.Object().Get<DrivableBike>();
    if (const Ref<BikeAnimatorController> seating = Object().Get<BikeAnimatorController>(); seating && bike)
        seating->Init(bike->animator());

    steerInput = leanInput = MotorInput = 0;
    reversing = brakingNow = false;
    // Worked out once per ride, so a change to the player's stat counts from the next Init. A top
    // speed of 30 with a stat of 1.2 gives 36 km/h.
    maxSpeed = drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

void BikeController::DeInit(std::function<void()> callbackAfterDeInit) {
    // A ride ends once; a second call, as when the body goes back to its pool, only reports that it is over.
    if (!Riding()) {
        if (callbackAfterDeInit) callbackAfterDeInit();
        return;
    }
    MainRigidbody->SetLocks({});
    MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
    MainRigidbody->ResetInertia();

    MotorInput = 0;
    ParkTwoWheeler(FrontWheelCollider, RearWheelCollider, Brake);
    if (const Ref<BikeAnimatorController> seating = Object().Get<BikeAnimatorController>()) seating->DeInit();
    // The callback goes along with this last call, so by the time it can run the wheels are parked
    // and the animator is released.
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

bool BikeController::AnyWheelGrounded() const {
    return FrontWheelCollider->IsGrounded() || RearWheelCollider->IsGrounded();
}

// A paused game must neither refill stamina nor pile up torque, and the controls say nothing until the controller is
// initialised, as at the start of a race.

void BikeController::OnFrame() {
    if (!Riding() || Time::Scale() == 0) return;
    // The order matters: PayStamina may set MotorInput to 0 for a tired rider, and the lean
    // torque, Drive and the brakes must all see that value.
    ReadInputs();
    PayStamina();
    if (std::abs(leanInput) > LeanForTorque && MotorInput > 0)
        MainRigidbody->AddRelativeTorque({leanInput * PitchTorque, 0, 0});
    Drive();
    BrakeOrCoast();
}

void BikeController::ReadInputs() {
    // Lean is read even while crashed, but its torque also needs MotorInput above 0, which a crash
    // rules out.
    leanInput = IsInitialized ? Controls::GetAxis(LeanAxisName) : 0;
    if (IsInitialized && Controls::GetButtonDown(JumpAxisName)) Jump();
    if (crashed || !IsInitialized) {
        MotorInput = steerInput = 0;
        reversing = false;
        return;
    }
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    // True only when the bicycle already rolls backwards. Pulling back while it still rolls
    // forward leaves this false, and Drive then gives no torque, as Clamp01 turns the negative
    // input into 0.
    reversing = MotorInput < 0 && Dot(MainRigidbody->Velocity(), Object().Forward()) < 0;
}

void BikeController::PayStamina() {
    CharacterStat& stamina = player->stats.stamina;
    if (MotorInput <= 0) {
        stamina.DoFixedUpdate();
    } else {
        // The price per second is the same however far the axis is pushed.
        stamina.SetAmount(-Time::Delta() * StaminaPerSecond);
    }
    // The cut comes after the payment, and ReadInputs sets MotorInput afresh each frame, so a
    // tired rider who holds the throttle goes on paying. Stamina recovers only once he lets go.
    if (stamina.Current <= TooTired && MotorInput > 0) MotorInput = 0;
}

void BikeController::Jump() {
    if (!RearWheelCollider->IsGrounded()) return;
    player->stats.stamina.SetAmount(-StaminaPerJump);
    MainRigidbody->AddForce(Axis::Up * jumpForce);
}

void BikeController::Drive() {
    Speed = Dot(MainRigidbody->Velocity(), mainDrivableVehicle->Object().Forward()) * KmhPerMetreASecond;
    FrontWheelCollider->SteerAngle = steerInput * SteerAngle;
    if (Speed > maxSpeed) {
        RearWheelCollider->MotorTorque = 0;
    } else if (!reversing) {
        RearWheelCollider->MotorTorque = Clamp01(MotorInput) * EngineTorque;
    }
    // The limit is on the speed backwards, which is negative.
    if (reversing) {
        // With the axis at -1 and an EngineTorque of 1500 this gives -300 on the rear wheel, until
        // the bicycle rolls back at 10 km/h.
        RearWheelCollider->MotorTorque =
            std::abs(Speed) < ReverseTopSpeed ? MotorInput * EngineTorque * ReverseTorqueShare : 0;
    }
}

void BikeController::BrakeOrCoast() {
    brakingNow = SetTwoWheelerBrakes(*FrontWheelCollider, *RearWheelCollider, MotorInput, reversing, Brake);
}

void BikeController::OnLateFrame() {
    // In the air the rotation is left alone, so the bicycle can tumble; with a wheel down, roll is
    // set to 0 while pitch and heading are kept.
    if (!Riding() || Time::Scale() == 0 || !AnyWheelGrounded()) return;
    SceneObject& body = mainDrivableVehicle->Object();
    const Vec3 angles = Object().EulerAngles();
    body.SetRotation(Euler(angles.x, angles.y, 0));
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    if (!Riding()) return;
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void BikeController::DropFrom() {
    if (!PlayerInteractionsManager::Instance()->IsPossibleGetOut() || !Object().IsActive()) return;
    // Set before the wait, so that pedals and steering are dead at once and not only when the
    // rider leaves the saddle.
    crashed = true;
    Start(DropFromDelay());
}

Routine BikeController::DropFromDelay() {
    co_await Seconds(DropFromTimeOut);
    // A second throw-off for the same crash finds the ride over.
    if (!IsInitialized) co_return;
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    Player& rider = *interactions.Player();
    const float uprightness = Object().Up().y;
    // The lift is in the parent's space, so it has to come before the rider is detached. When the
    // bicycle is tilted by more than about 66 degrees (cosine 0.4), its own up axis points mostly
    // sideways, and a second lift along the world's up axis raises him off the ground.
    rider.Object().SetLocalPosition(Axis::Up * DropFromOffsetRate);
    if (uprightness < LyingOnItsSide) rider.Object().Translate(Axis::Up * DropFromOffsetRate, Space::World);
    rider.Object().SetParent(nullptr);
    interactions.SwitchSkeletons(false, false);
    rider.ResetRotation();
    rider.ReplaceOnRagdoll(true, false);
    // From here on the bicycle is free to fall over.
    MainRigidbody->SetLocks({});
    if (const Ref<SceneObject> ragdoll = rider.CurrentRagdoll()) {
        const Vec3 angles = ragdoll->EulerAngles();
        ragdoll->SetRotation(Euler(angles.x, angles.y, 0));
    }
    interactions.GetOutFromVehicle(true);
}

}
