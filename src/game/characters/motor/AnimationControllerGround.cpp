/*
 * Turns stick input into walking, turning, jumping and falling, and keeps the capsule and friction
 * in line with the state. ConvertMoveInput supplies the amounts that the turning methods use.
 * AnimOnGroundCheck decides whether the body is on the ground, and the grounded or airborne method
 * then shapes the shared velocity. Gravity is switched in several places, so the order of these
 * steps matters.
 */
#include "engine/animation/Animator.h"
#include "game/characters/body/Upright.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/sensors/SurfaceSensor.h"

namespace Game {
namespace {

constexpr float StandingAmount = 0.01f;
constexpr float AutoTurnPerDegree = 0.001f;
constexpr float CapsuleGrowth = 4;  ///< Metres per second; its centre moves half as fast.
constexpr float CapsuleTolerance = 0.01f;
constexpr float StepLookAhead = 0.7f;  ///< With a step this near, the feet are left free to ride up it.
constexpr float SlowestStick = 0.1f;
constexpr float WideGap = 0.2f;
constexpr int FallSamplePeriod = 5;    ///< Physics steps.
constexpr float HeadroomStart = 0.2f;  ///< Below the top of the head.
constexpr float HeadroomNeeded = 0.7f;
constexpr float AirDriftPerStep = 0.1f;  ///< Carries a jump on over a ledge, m/s.

}

void AnimationController::ConvertMoveInput() {
    if (!input.sprint) {
        // Scales the stored input in place, so a second call on the same input would scale it
        // twice.
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    if (input.AttackState.Aim || (isSuperFlying && !input.sprint)) {
        turnAmount = 0;
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
        return;
    }
    // In the body's own axes z is ahead and x is to the right, so a stick pointing right of the
    // body gives a turn of about 1.57 radians.
    const Vec3 local = Object().InverseTransformDirection(input.camMove);
    forwardAmount = local.z;
    strafeAmount = local.x;
    // A centred stick can come out as a negative zero, which would read as half a turn.
    turnAmount = input.camMove == Vec3{} ? 0 : std::atan2(local.x, local.z);
}

void AnimationController::TurnTowardsCameraForward() {
    if (std::abs(forwardAmount) >= StandingAmount) return;
    const float angle = Yaw(LookInOwnAxes());
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle) {
        // Adds to the turn, so ConvertMoveInput, which assigns it, has to run earlier. An angle of
        // 90 degrees at a speed of 2 adds 0.18.
        turnAmount += angle * advancedSettings.autoTurnSpeed * AutoTurnPerDegree;
    }
}

void AnimationController::ScaleCapsule() {
    if (!capsule) return;
    float height = originalHeight;
    if (IsInFlightState()) height *= advancedSettings.FlyHeightFactor;
    if (animState == AnimState::Crouch && AnimOnGround) height *= advancedSettings.crouchHeightFactor;

    const float growth = CapsuleGrowth * Time::Step;
    if (std::abs(capsule->Height() - height) > CapsuleTolerance) {
        capsule->SetHeight(MoveTowards(capsule->Height(), height, growth));
    }
    const Vec3 center = Axis::Up * height / 2.f;
    if (!Approximately(capsule->Center(), center)) {
        // Half the rate of the height keeps the bottom of the capsule at the feet: at 0.02 s the
        // height changes by up to 0.08 and the centre by 0.04.
        capsule->SetCenter(MoveTowards(capsule->Center(), center, growth / 2));
    }
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!CanRotate() || turnAmount == 0) return;
    const float rate = Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    // A turn of 1.57 at a rate of 180 makes about 5.7 degrees in a step of 0.02 s.
    Object().Rotate(Euler(0, turnAmount * rate * Time::Step, 0), Space::World);
}

void AnimationController::AnimOnGroundCheck() {
    // During a vault ClimbStart has turned gravity off, and SenseGround would turn it on again.
    if (animState == AnimState::Obstacle) return;
    if (IsSwimming() && !ropeIsActive) {
        rbody->SetUseGravity(false);
        animState = AnimState::Move;
        SetGliding(false);
    }

    // Just after take-off the sensor still feels the ground.
    const bool wasOnGround = AnimOnGround;
    // With a jumpPower of 6 the ground is ignored until the rise drops below 3; sensing it sooner
    // would end the jump at once.
    const bool risingFast = velocity.y >= jumpPower / 2;
    if (!risingFast || isSuperFlying) SenseGround();

    // Refreshed throughout the time in the air, so the repeat delay in CanJump runs from the
    // landing.
    if (!AnimOnGround) lastAirTime = Time::Now();
    if (AnimOnGround && !wasOnGround && !isSuperFlying) Land();

    // Sampled after Land, so the impact callback gets a fall velocity from before the landing, not
    // the one already changed by it.
    if (fuCounts >= FallSamplePeriod) {
        prevFallVelocity = Object().InverseTransformDirection(velocity);
        fuCounts = 0;
    }
}

void AnimationController::SenseGround() {
    // Gravity goes on first and is taken away only if the body sticks to the ground, so walking
    // off an edge starts a fall.
    if (!isSuperFlying && !IsSwimming()) rbody->SetUseGravity(true);
    AnimOnGround = SurfaceSensor->AboveGround();
    if (!AnimOnGround) return;

    if (ShouldStickToTheGround() && !isSuperFlying) {
        StickToTheGround();
        SetGliding(false);
        rbody->SetUseGravity(false);
    }
    if (animState == AnimState::Jump) animState = defAnimState;
}

void AnimationController::StickToTheGround() {
    if (velocity.y > 0) return;
    const Vec3 position = Object().Position();
    if (Physics::Raycast(position, Object().Forward(), StepLookAhead, advancedSettings.GroundLayerMask)) return;

    const Vec3 ground = WithY(position, SurfaceSensor->CurrGroundSurfaceHeight());
    const float stickiness = advancedSettings.groundStickyEffect;
    float speed = std::max(Dot(velocity, Object().Forward()), SlowestStick);
    if (Distance(position, ground) > WideGap) speed = std::max(speed, stickiness);

    if (!Approximately(position, ground)) {
        // The stickiness scales the step: a speed of 3 and a stickiness of 5 allow 0.3 m in 0.02
        // s.
        rbody->MovePosition(MoveTowards(position, ground, speed * Time::Step * stickiness));
    }
    StandUpright(Object());
}

void AnimationController::Land() {
    // The sensor reports a landing a little early and gravity ends with it: facing a wall, the body would hang there.
    const float groundHeight = SurfaceSensor->CurrGroundSurfaceHeight();
    if (!IsSwimming()) rbody->MovePosition(WithY(Object().Position(), groundHeight));

    if (!OnFallImpactCallback) return;
    OnFallImpactCallback(prevFallVelocity);
    velocity.x = velocity.z = 0;
}

// In each of these states the body must be able to leave the ground, so it is not pulled down to
// it.
bool AnimationController::ShouldStickToTheGround() const {
    return animState != AnimState::Jump && !IsWallClimbing() && !IsInFlightState() && !ropeIsActive && !IsSwimming();
}

void AnimationController::SetFriction() {
    // High friction holds a standing body on a slope; a moving or airborne one gets none, so that
    // it slides along walls.
    if (AnimOnGround && !isSuperFlying && input.camMove == Vec3{}) {
        coll->Material = advancedSettings.highFrictionMaterial;
        return;
    }
    coll->Material = advancedSettings.zeroFrictionMaterial;
    const RotationLocks upright{.X = true, .Y = rbody->Locks().Y, .Z = true};
    if (rbody->Locks() != upright) rbody->SetLocks(upright);
}

void AnimationController::HandleGroundedVelocities() {
    velocity = input.camMove == Vec3{} ? Vec3{} : Flat(velocity);
    if (input.jump && CanJump()) {
        JumpEvent();
        // Cleared at once, because AnimOnGroundCheck does not sense the ground while the body
        // rises fast and would keep the old value.
        AnimOnGround = false;
        animState = AnimState::Jump;
        velocity = WithY(input.camMove * AirSpeed, jumpPower);
    }
    if (CharacterModel) CharacterModel->SetLocalRotation({});
}

bool AnimationController::CanJump() const {
    if (animState != AnimState::Move && animState != AnimState::Jump && !IsWallClimbing() &&
        animState != AnimState::GetInOutVehicle) {
        return false;
    }
    if (MainAnimator->CurrentState(BaseLayer).Name != "Grounded") return false;
    if (Time::Now() - lastAirTime <= advancedSettings.jumpRepeatDelayTime) return false;
    if (!capsule) return true;

    const Bounds bounds = capsule->WorldBounds();
    const Vec3 head = WithY(bounds.Center(), bounds.Max.y) - Object().Up() * HeadroomStart;
    // The ray starts 0.2 below the top and is 0.7 long, so a jump needs 0.5 of free space
    // overhead.
    return !Physics::Raycast(head, Object().Up(), HeadroomNeeded, advancedSettings.GroundLayerMask);
}

void AnimationController::HandleAirborneVelocities() {
    rbody->SetUseGravity(!ropeIsActive && !IsWallClimbing());
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        velocity = Lerp(velocity, WithY(input.camMove * AirSpeed, velocity.y), Time::Step * airControl);
    }
    // The engine already applies gravity once, so only the rest is added: a multiplier of 2 adds
    // one more, making double weight.
    if (rbody->UsesGravity()) rbody->AddForce(Physics::Gravity * (gravityMultiplier - 1) * rbody->Mass());
    if (!player) return;

    velocity += Object().Forward() * AirDriftPerStep;
    const float fallSpeed = -rbody->Velocity().y;
    if (fallSpeed > jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
    // Comes after the drift because a glide replaces the horizontal velocity, and before the cap
    // because it keeps the vertical one.
    SetGliding(fallSpeed > fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -maxFallSpeed);
}

}
