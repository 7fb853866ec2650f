/*
 * Turns the throttle and steering axes into motor and brake torque in the physics step, and poses
 * the visible wheels, track bones and treads every frame. Init copies the running gear from the
 * tank and resets the ride's state; driving then needs a running engine, while the animation goes
 * on without one. The two sides meet in the `rotationValue` lists, which OnFrame adds to and the
 * physics step reads for the gears. The smoke and dust emitters are pooled, so both DisableEngine
 * and DeInit hand them back.
 */
#include "game/vehicles/tank/TankController.h"

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/input/Controls.h"
#include "game/vehicles/tank/DrivableTank.h"

namespace Game {
namespace {

/// All the wheels of a side show the turn of the middle one.
float MiddleTurn(const std::vector<float>& turned) {
    // Five wheels give index 2, and so do four. A side without wheels reads as not turned.
    return turned.empty() ? 0 : turned[turned.size() / 2];
}

void Switch(const Ref<ParticleSystem>& emitter, bool on) {
    // Acts only on a change, so a playing emitter isn't restarted every step. A null emitter is
    // normal: its prefab or the exhaust point may be unset.
    if (!emitter || emitter->IsEmitting() == on) return;
    if (on) {
        emitter->Play();
    } else {
        emitter->Stop();
    }
}

}

void TankController::Init(Game::DrivableVehicle& drivableVehicle) {
    engineEnabled = true;
    // `player` and `MainRigidbody` are used below but not set in this class, so the base goes
    // first.
    VehicleController::Init(drivableVehicle);

    const Ref<SoundManager> sound = SoundManager::Instance();
    currentVolume = sound->GetSoundValue();
    sound->GameSoundChanged.SubscribeOnce(this, &TankController::OnGameSoundChanged);
    if (EngineRunningAudioSource) {
        EngineRunningAudioSource->SetClip(EngineRunningAudioClip);
        EngineRunningAudioSource->Loop = true;
        EngineRunningAudioSource->Volume = currentVolume;
        EngineRunningAudioSource->Play();
    }

    // Must precede SetUpSmoke and the `assign` calls, which work from the collider lists copied
    // here.
    if (const auto tank = Ref(drivableVehicle).As<DrivableTank>()) TakeRunningGear(*tank);
    // Compared with `speed`, which is three times the velocity: 60 on the body with a stat of 1.2
    // gives 72, reached at a velocity of 24.
    MaxSpeed = drivableVehicle.MaxSpeed * player->stats.GetPlayerStat(StatsList::DrivingMaxSpeed);
    SetUpSmoke();
    MainRigidbody->MaxAngularSpeed = MaxAngularVelocity;
    rotationValueLeft.assign(WheelCollidersLeft.size(), 0);
    rotationValueRight.assign(WheelCollidersRight.size(), 0);
    reversing = false;
    lastVelocity = 0;
}

void TankController::TakeRunningGear(const DrivableTank& tank) {
    WheelTransformLeft = tank.WheelTransformLeft;
    WheelTransformsRight = tank.WheelTransformsRight;
    WheelCollidersLeft = tank.WheelCollidersLeft;
    WheelCollidersRight = tank.WheelCollidersRight;
    UselessGearTransformsLeft = tank.UselessGearTransformsLeft;
    UselessGearTransformsRight = tank.UselessGearTransformsRight;
    TrackBoneTransformsLeft = tank.TrackBoneTransformsLeft;
    TrackBoneTransformsRight = tank.TrackBoneTransformsRight;
    TrackObjectLeft = tank.TrackObjectLeft;
    TrackObjectRight = tank.TrackObjectRight;
    ExhaustGasPoint = tank.ExhaustGasPoint;
}

void TankController::OnGameSoundChanged(float volume) {
    currentVolume = SoundManager::Instance()->GetSoundValue() * volume;
}

void TankController::SetUpSmoke() {
    PoolManager& pool = *PoolManager::Instance();
    if (ExhaustGasPoint) {
        const auto attach = [&](const Template& prefab) -> Ref<ParticleSystem> {
            if (!prefab) return nullptr;
            SceneObject& emitter = pool.GetFromPool(prefab);
            emitter.SetParent(ExhaustGasPoint, Keep::Local);
            emitter.SetLocalPose({});
            smokeObjects.push_back(emitter);
            return emitter.GetInChildren<ParticleSystem>();
        };
        initedHeavyExhaustGas = attach(HeavyExhaustGas);
        initedNormalExhaustGas = attach(NormalExhaustGas);
    }
    // Driving and braking use this list too, so it is built before the early return; a tank
    // without a dust prefab still drives.
    allWheelColliders = WheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), WheelCollidersRight.begin(), WheelCollidersRight.end());
    wheelParticles.clear();
    if (!WheelSlipPrefab) return;
    for (const Ref<WheelCollider>& wheel : allWheelColliders) {
        SceneObject& dust =
            pool.GetFromPool(WheelSlipPrefab, wheel->Object().Position(), MainRigidbody->Object().Rotation());
        dust.SetParent(wheel->Object(), Keep::World);
        smokeObjects.push_back(dust);
        // Pushed even if no particle system is found, to keep the indices in step with
        // `allWheelColliders`.
        wheelParticles.push_back(dust.GetInChildren<ParticleSystem>());
    }
}

// May run twice in a ride, from DisableEngine and then DeInit. The exchange empties the list
// first, so no emitter goes back to the pool twice.
void TankController::ReleaseSmoke() {
    initedNormalExhaustGas = initedHeavyExhaustGas = nullptr;
    wheelParticles.clear();
    PoolManager& pool = *PoolManager::Instance();
    for (const Ref<SceneObject>& emitter : std::exchange(smokeObjects, {})) pool.ReturnToPool(emitter);
}

void TankController::DisableEngine() {
    engineEnabled = false;
    ReleaseSmoke();
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
}

void TankController::Drowning() {
    DisableEngine();
    // Braking no longer runs once the engine is off, so this torque isn't overwritten by the next
    // step.
    BrakeAll(BrakeTorque);
}

void TankController::DeInit(std::function<void()> callbackAfterDeInit) {
    engineEnabled = false;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
    ReleaseSmoke();
    // Ten times the driving brake, 2500 by default, holds the tank left behind. The motor torque
    // is zeroed as well, since the wheels would otherwise keep the last value that DriveSide gave
    // them.
    BrakeAll(BrakeTorque * DeInitBrakeMultipler);
    for (const Ref<WheelCollider>& wheel : allWheelColliders) wheel->MotorTorque = 0;
}

void TankController::BrakeAll(float torque) const {
    for (const Ref<WheelCollider>& wheel : allWheelColliders) wheel->BrakeTorque = torque;
}

void TankController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized || !engineEnabled) return;
    Gears(UselessGearTransformsRight, WheelCollidersRight, rotationValueRight);
    Gears(UselessGearTransformsLeft, WheelCollidersLeft, rotationValueLeft);
    // The drive and the brakes act on what the previous step read.
    DriveTracks();
    Braking();
    Inputs();
    AudioSetup();
    SmokeRate();
}

// Pairs gears with wheels by index and stops at the shorter list. Each gear takes its own wheel's
// orientation but the side's shared turn.
void TankController::Gears(const std::vector<Ref<SceneObject>>& gears, const std::vector<Ref<WheelCollider>>& wheels,
                           const std::vector<float>& turned) const {
    const float turn = MiddleTurn(turned);
    for (std::size_t i = 0; i < gears.size() && i < wheels.size(); ++i) {
        const WheelCollider& wheel = *wheels[i];
        gears[i]->SetRotation(wheel.Object().Rotation() * Euler(turn, wheel.SteerAngle, 0));
    }
}

void TankController::DriveTracks() {
    // Above the limit the tracks only lose their drive; no brake is applied, and the yaw push
    // below still works.
    if (speed > MaxSpeed) {
        for (const Ref<WheelCollider>& wheel : allWheelColliders) wheel->MotorTorque = 0;
    } else {
        DriveSide(WheelCollidersLeft, 1);
        DriveSide(WheelCollidersRight, -1);
    }

    // The third wheel of either side has to touch the ground, so a tank in the air or on its roof
    // gets no push. The size checks guard the index.
    const bool planted = (WheelCollidersLeft.size() > 2 && WheelCollidersLeft[2]->IsGrounded()) ||
                         (WheelCollidersRight.size() > 2 && WheelCollidersRight[2]->IsGrounded());
    if (planted && std::abs(MainRigidbody->AngularVelocity().y) < YawAssistMaxSpin) {
        // As an acceleration it ignores the tank's mass. Full right steering gives 3 by default,
        // and -3 in reverse, where the nose swings the other way.
        MainRigidbody->AddRelativeTorque(Axis::Up * (steerInput * SteerTorque * (reversing ? -1.f : 1.f)),
                                         ForceMode::Acceleration);
    }
}

// `sign` is 1 for the left track and -1 for the right. Full right steering without throttle gives
// inputs of 1 and -1, a turn on the spot; with full throttle it gives 1 and 0. In reverse both
// tracks pull alike, and the yaw push alone steers.
void TankController::DriveSide(const std::vector<Ref<WheelCollider>>& wheels, float sign) const {
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (reversing) {
            wheel->MotorTorque = speed < ReverseMaxSpeed ? motorInput * EngineTorque : 0;
        } else if (wheel->IsGrounded() && std::abs(wheel->Rpm()) < MaxWheelRpm) {
            // Steering right speeds the left track and slows or reverses the right one.
            const float input = Clamp(Clamp(motorInput, 0.f, 1.f) + Clamp(steerInput * sign, -1.f, 1.f), -1.f, 1.f);
            // Negative throttle counts as zero here: while the first wheel still rolls forward too
            // fast to reverse, slowing down is left to Braking.
            wheel->MotorTorque = input * EngineTorque * EngineTorqueCurve.Evaluate(speed);
        } else {
            wheel->MotorTorque = 0;
        }
    }
}

// Sets the brakes afresh each step, so any case not named here releases them. With no throttle and
// hardly any steering, a slow tank gets a fifth of the torque, 50 by default; steering lifts it so
// that the tracks can pivot. Half reverse throttle with the first wheel at 80 rpm gives 125.
void TankController::Braking() const {
    if (allWheelColliders.empty()) return;
    const float firstRpm = allWheelColliders.front()->Rpm();
    float torque = 0;
    if (motorInput == 0) {
        if (speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f) torque = BrakeTorque / SmoothBrakeTorqueReducer;
    } else if (motorInput < -0.1f) {
        if (firstRpm > MinSpeedToHardBrake) torque = BrakeTorque * std::abs(motorInput);
    }
    BrakeAll(torque);
}

void TankController::Inputs() {
    motorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    const float firstRpm = allWheelColliders.empty() ? 0 : allWheelColliders.front()->Rpm();
    // Decided before the steering may be flipped below, because the flip is meant only for a tank
    // that rolls back without reverse throttle.
    reversing = motorInput < 0 && firstRpm < SpeedToReversing;
    const bool rollingBack = !WheelCollidersLeft.empty() && !WheelCollidersRight.empty() &&
                             WheelCollidersLeft.front()->Rpm() < MoveDownRpm &&
                             WheelCollidersRight.front()->Rpm() < MoveDownRpm;
    // With both first wheels at -15 rpm and no throttle, a steering input of 1 becomes -1 for the
    // tracks and the yaw push alike.
    if (rollingBack && !reversing) steerInput = -steerInput;

    RigidBody& body = *MainRigidbody;
    speed = Length(body.Velocity()) * ToShowSpeedMultipler;
    const float forward = body.Object().InverseTransformDirection(body.Velocity()).z;
    // Going from 2 to 2.1 in a step of 0.02 s is an acceleration of 5, hence a drag of 0.5; from
    // 10 upward the drag stays at 1.
    acceleration = (forward - lastVelocity) / Time::Step;
    lastVelocity = forward;
    // The tank resists quick forward acceleration; braking gives no drag.
    body.Drag = Clamp(acceleration / AccelerationReducer, 0.f, 1.f);

    const float leftRpm = WheelCollidersLeft.empty() ? 0 : WheelCollidersLeft.front()->Rpm();
    const float rightRpm = WheelCollidersRight.empty() ? 0 : WheelCollidersRight.front()->Rpm();
    // The sides are summed with their signs, so a pivot at 60 and -60 rpm stays at idle, while 100
    // on both gives 2000.
    engineRPM = Clamp(MinEngineRPM + std::abs(leftRpm + rightRpm) * EngineRpmMultipler, MinEngineRPM, MaxEngineRPM);
}

void TankController::AudioSetup() const {
    if (!EngineRunningAudioSource) return;
    AudioSource& source = *EngineRunningAudioSource;
    const float load = Clamp(Clamp(motorInput, 0.f, 1.f) + std::min(std::abs(steerInput), 0.5f), 0.35f, 0.85f);
    // With the default range, idling gives about 0.06 + 0.35, a pitch near 0.64; full revs under
    // full load pass 1 and are held at pitch 1.
    const float x = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + load;
    const float targetPitch = 0.4f + 0.6f * Clamp(x, 0.f, 1.f);
    // A step of 0.02 s closes 4% of the gap to the target. The clamp keeps a long step from
    // overshooting.
    const float share = Clamp(2 * Time::Step, 0.f, 1.f);
    source.Pitch += (targetPitch - source.Pitch) * share;
    const float targetVolume =
        currentVolume * Clamp(std::min(std::abs(motorInput), 1.f) + std::min(std::abs(steerInput), 1.f), 0.35f, 0.85f);
    source.Volume += (targetVolume - source.Volume) * share;
}

void TankController::SmokeRate() const {
    for (std::size_t i = 0; i < wheelParticles.size() && i < allWheelColliders.size(); ++i)
        Switch(wheelParticles[i], speed > SmokeInitMinSpeed && allWheelColliders[i]->IsGrounded());
    // The two exhausts are independent: pulling away from rest shows both.
    Switch(initedNormalExhaustGas, speed < NormalExhaustMaxSpeed);
    Switch(initedHeavyExhaustGas, std::abs(motorInput) > 0.1f || std::abs(steerInput) > 0.1f);
}

void TankController::OnFrame() {
    if (!IsInitialized) return;
    AnimateSide(WheelTransformsRight, TrackBoneTransformsRight, WheelCollidersRight, rotationValueRight);
    AnimateSide(WheelTransformLeft, TrackBoneTransformsLeft, WheelCollidersLeft, rotationValueLeft);
    if (TrackObjectLeft) ScrollTread(*TrackObjectLeft, rotationValueLeft);
    if (TrackObjectRight) ScrollTread(*TrackObjectRight, rotationValueRight);
}

// Casts down from each wheel's centre to seat its model. With suspension 0.3, radius 0.5 and scale
// 1, ground 0.6 below puts the model 0.1 below the centre, and a miss hangs it at 0.3. A hit at
// the full reach of 0.8 gives 0.3 too, so models and bones don't jump when contact is lost.
void TankController::AnimateSide(const std::vector<Ref<SceneObject>>& models,
                                 const std::vector<Ref<SceneObject>>& bones,
                                 const std::vector<Ref<WheelCollider>>& wheels, std::vector<float>& turned) const {
    const float scale = MainRigidbody->Object().LocalScale().y;
    // Read before the loop adds this frame's turn, so the models trail the tread, scrolled
    // afterwards, by one frame.
    const float turn = MiddleTurn(turned);
    for (std::size_t i = 0; i < wheels.size() && i < models.size(); ++i) {
        const WheelCollider& wheel = *wheels[i];
        const SceneObject& mount = wheel.Object();
        const Vec3 origin = mount.TransformPoint(wheel.Center), up = mount.Up();
        const float reach = (wheel.SuspensionDistance + wheel.Radius) * scale;
        const auto ground = Physics::Raycast(origin, -up, reach, {Physics::LayersMet(mount.Layer()), Triggers::Ignore});
        if (ground) {
            models[i]->SetPosition(ground->Point + up * (wheel.Radius * scale));
            if (i < bones.size()) bones[i]->SetPosition(ground->Point + up * (TrackOffset * scale));
        } else {
            models[i]->SetPosition(origin - up * (wheel.SuspensionDistance * scale));
            if (i < bones.size())
                bones[i]->SetPosition(origin - up * ((wheel.SuspensionDistance + wheel.Radius - TrackOffset) * scale));
        }
        models[i]->SetRotation(mount.Rotation() * Euler(turn, 0, 0));
        // 100 rpm over 0.02 s adds 12 degrees. Every wheel keeps its own sum, though only the
        // middle one is shown.
        if (i < turned.size()) turned[i] += wheel.Rpm() * RpmMultipler * Time::Delta();
    }
}

void TankController::ScrollTread(MeshRenderer& track, const std::vector<float>& turned) const {
    // A turn of 500 degrees shifts the tread by 0.5 at a multiplier of 1; rolling back shifts it
    // the other way.
    track.UvOffset = {MiddleTurn(turned) / OffsetReducer * TrackScrollSpeedMultipler, 0};
}

}
