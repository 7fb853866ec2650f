/*
 * Drives a car by pushing and turning its rigid body, while the wheel colliders get steering
 * angles, motor torque and brakes. The physics step reads the pedals, then settles braking, gear
 * and engine sound before it applies the drive; the frame step only turns the steered wheels. Init
 * gathers the wheels and sizes the gears. DeInit stops the car and, if the door is animated,
 * leaves the rest to FinishDeInit, which runs after a wait or when called directly.
 */
#include "game/vehicles/car/CarController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/player/Player.h"
#include "game/combat/effects/HitEffects.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/car/CarSpecific.h"

namespace Game {
namespace {

constexpr float SteerMaxAngle = 30;

// These four are multiplied by the step time.
constexpr float EngineTorque = 30000;
constexpr float PullForce = 800000;  ///< As it stands, also the torque of the foot brake.
constexpr float RotateForce = 1000;
constexpr float StabilizationForce = 3000000;

constexpr float BrakeTorque = 100;
constexpr float lastGearOverallPercentage = 0.3f;  ///< The share of the top speed that is left to the last gear.
constexpr float LeastThrottleToShift = 0.2f;
constexpr float LeastSpeedToShift = 0.1f;

constexpr float minScratchVelocity = 3;
constexpr float normalizedImpactAngle = 0.7f;  ///< The least cosine between a scrape and the wall.
constexpr float SparksTime = 1;

}

void CarController::Init(Game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    wheels = drivableVehicle.Object().GetAllInChildren<WheelCollider>();
    if (const auto steering = drivableVehicle.Object().GetInChildren<SteeringWheels>()) steerWheels = steering->Wheels;
    // StopVehicle leaves the brakes on at the end of a ride, so they are released here.
    for (const auto& wheel : wheels) wheel->BrakeTorque = 0;
    carSpecific = VehicleSpecific.As<CarSpecific>();
    vehicleStatus = drivableVehicle.GetVehicleStatus();
    if (carSpecific) TakeSounds();

    // At a top speed of 200 km/h the first five gears cover 200 * 0.7 / 5 = 28 each, up to 140,
    // and the sixth has the last 60. The pause between shifts is then 200 / (28 * 6), about 1.19
    // seconds; the top speed cancels out, so it is the same for every car.
    speedToNextGear = CalcMaxSpeed(false) * (1 - lastGearOverallPercentage) / (GearsCount - 1);
    shiftGearTimeOut = CalcMaxSpeed(false) / (speedToNextGear * GearsCount);
    inited = true;
}

bool CarController::AnimatesDoor(const Game::DrivableVehicle& drivableVehicle) const {
    return carSpecific && carSpecific->CarAnimator && drivableVehicle.AnimateGetInOut;
}

void CarController::Animate(Game::DrivableVehicle& drivableVehicle) {
    if (AnimatesDoor(drivableVehicle)) carSpecific->SwingDoor(VehicleDoor::LeftDoor, true);
}

void CarController::DeInit(std::function<void()> callbackAfterDeInit) {
    // Has to come before the wheel list is cleared, since the brakes are set through it.
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    isBraking = false;
    // Called with isBraking already cleared, so that the effect ends with the ride.
    BrakeEffect();
    IsInitialized = inited = false;
    wheels.clear();
    steerWheels.clear();
    engineEnabled = true;

    if (!AnimatesDoor(*DrivableVehicle)) return VehicleController::DeInit(std::move(callbackAfterDeInit));
    carSpecific->SwingDoor(VehicleDoor::LeftDoor, false);
    deInitAction = std::move(callbackAfterDeInit);
    doorWait = After(carSpecific->GetOutAnimationTime, &CarController::FinishDeInit);
}

void CarController::FinishDeInit() {
    // If the car has been initialised again during the wait, the old ending must not tear down the
    // new ride.
    if (inited || !DrivableVehicle) return;
    doorWait.Stop();
    // The exchange empties the stored callback, so it is handed on only once.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    for (const auto& wheel : steerWheels) wheel->SteerAngle = Controls::GetAxis(SteerAxeName) * SteerMaxAngle;
}

void CarController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized) return;

    speed = CalcSpeedKmh();
    const float pedal = Controls::GetAxis(ThrottleAxeName), steer = Controls::GetAxis(SteerAxeName);
    // Braking means that the pedal opposes the motion. Truncating makes speeds under 1 km/h count
    // as 0, so the car can change direction from near rest: at 0.8 a pedal of -1 drives backwards,
    // at 20 it brakes.
    isBraking = pedal * std::trunc(speed) < 0;
    BrakeEffect();
    const float throttle = engineEnabled ? pedal : 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);

    // Over the limit the drive still applies when the throttle opposes the motion; otherwise a car
    // that is too fast could not brake.
    if (std::abs(speed) < CalcMaxSpeed(speed < 0) || throttle * speed < 0) ApplyDrive(throttle);
    // The sign turns the nose the other way in reverse, as steered wheels would.
    MainRigidbody->AddRelativeTorque(Axis::Up * (Sign(speed) * steer * RotateForce * Time::Step));
    DrivableVehicle->ApplyStabilization(Time::Step * StabilizationForce);
}

void CarController::ApplyDrive(float throttle) {
    // The push needs all wheels on the ground, while the wheel torques below are set in the air
    // too. When braking, the throttle opposes the motion, so the push helps to slow the car.
    if (OnGround()) {
        const float factors =
            gearEffect * DrivableVehicle->Acceleration * player->stats.GetPlayerStat(StatsList::CarAcceleration);
        MainRigidbody->AddRelativeForce(Axis::Forward * (throttle * PullForce * Time::Step * factors));
    }
    for (const auto& wheel : wheels) {
        // The torque is shared out evenly: each of four wheels gets a quarter.
        wheel->MotorTorque = isBraking ? 0 : Time::Step * throttle * EngineTorque / static_cast<float>(wheels.size());
        wheel->BrakeTorque = isBraking ? PullForce : 0;
    }
}

void CarController::ShiftGears(float throttle) {
    shiftGearTimer -= Time::Delta();
    // Returning here also halts the recovery of gearEffect. It begins at 0, so on a first start
    // from rest the wheels' motor torque alone gets the car moving.
    if (shiftGearTimer > 0 || std::abs(throttle) < LeastThrottleToShift || std::abs(speed) < LeastSpeedToShift) return;

    const float gear = static_cast<float>(currGear), intoGear = speed - speedToNextGear * (gear - 1);
    // Recovery slows in higher gears and further into a gear. With 28 km/h per gear, third gear at
    // 70 is 14 into its range: 1 - 0.5 * (3/6 + 14/28) = 0.5.
    float rate = 1 - 0.5f * (gear / GearsCount + intoGear / speedToNextGear);
    if (speed < 0) {
        if (currGear != 0) {
            ShiftTo(0);
            rate = 1;
        }
    } else if (currGear < GearsCount && speed > speedToNextGear * std::max(gear, 1.f)) {
        // With 28 km/h per gear, third changes up above 84. Gear 0 and first share the threshold
        // of 28.
        ShiftTo(currGear + 1);
        gearEffect = 0.5f;
    } else if (currGear >= 2 && intoGear < -0.5f * speedToNextGear) {
        // Third drops to second below 42, though second changes up only above 56. The gap keeps
        // the gears from flipping back and forth at a steady speed.
        ShiftTo(currGear - 1);
    }
    // Far into the last gear rate falls below 0: at 200 km/h in the example it is about -0.57. The
    // absolute value keeps gearEffect moving toward 1.
    gearEffect = Lerp(gearEffect, 1, std::abs(rate) * Time::Delta());
}

void CarController::ShiftTo(int gear) {
    currGear = gear;
    shiftGearTimer = shiftGearTimeOut;
}

void CarController::StopVehicle(bool inMoment) {
    // Without inMoment the car keeps its speed and is slowed by the brakes.
    if (inMoment) MainRigidbody->SetVelocity({});
    BrakeWheels();
    vehicleStatus->MainCollider->Material = standartFrictionMaterial;
}

void CarController::BrakeWheels() {
    for (const auto& wheel : wheels) wheel->BrakeTorque = BrakeTorque;
}

void CarController::Drowning() {
    if (!inited) return;
    VehicleController::Drowning();
    EngineAudioSource->Stop();
    BrakeWheels();
}

void CarController::Particles(const Contact& contact) {
    const Vec3 velocity = contact.RelativeVelocity;
    // The double cross product leaves the part of the velocity that runs along the surface. At 10
    // m/s and 30 degrees to a wall, that is 8.7 m/s with a cosine of 0.87, which makes sparks; at
    // 60 degrees the cosine is 0.5, and it counts as a blow, not a scrape.
    const Vec3 sliding = Normalized(Cross(Cross(contact.Normal, velocity), contact.Normal));
    const bool scrapes = std::abs(Dot(sliding, velocity)) > minScratchVelocity &&
                         Dot(sliding, Normalized(velocity)) > normalizedImpactAngle;
    if (!scrapes || !ScratchParticles) return;
    PoolManager& pool = *PoolManager::Instance();
    pool.ReturnToPoolWithDelay(pool.GetFromPool(ScratchParticles, contact.Point, LookRotation(sliding + velocity)),
                               SparksTime);
}

void CarController::OnHit(Vec3 point) {
    PointSoundManager::Instance()->PlaySoundAtPoint(point, "Hit");
    SparksHitEffect::Instance()->Emit(point);
}

// One wheel on the ground is enough here, while OnGround wants all of them. With an empty wheel
// list this is false and OnGround is true.
bool CarController::EnabledToExit() const {
    return std::ranges::any_of(wheels, [](const auto& wheel) { return wheel->IsGrounded(); });
}

bool CarController::OnGround() const {
    return std::ranges::all_of(wheels, [](const auto& wheel) { return wheel->IsGrounded(); });
}

float CarController::CalcMaxSpeed(bool isReverse) const {
    // Reverse has half the limit: 100 km/h for a car that does 200, before the player's stat is
    // applied.
    return DrivableVehicle->MaxSpeed * (isReverse ? 0.5f : 1) * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
}

float CarController::CalcSpeedKmh() const {
    return DrivableVehicle->Speed();
}

}
