/*
 * Carries the motor's state to the animator and the clips' motion back to the body.
 * UpdateAnimator, the last stage of Move, writes the parameters in groups, while OnRootMotion and
 * OnLookIk answer the animator's events with velocity, rotation and a look goal. The velocity set
 * from root motion is what the next Move starts from. The vehicle methods share isGetinOutState:
 * while it is set root motion is ignored, and ExitAnimEnd clears it when the player gets control
 * back.
 */
#include "engine/animation/Animator.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/motor/MotorParameters.h"
#include "game/characters/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game {
namespace {

namespace Parameter = MotorParameters;

constexpr float Damping = 0.1f;  ///< Seconds.
constexpr float MovingAmount = 0.1f;
constexpr float ExitTimeMultipler = 0.7f;  ///< The share of a vehicle clip after which control returns.

void HideCrosshair(bool hidden) {
    if (const Ref<TargetManager> aiming = TargetManager::Instance()) aiming->HideCrosshair = hidden;
}

}

void AnimationController::UpdateAnimator() {
    Animator& animator = *MainAnimator;
    if (!animator.IsInitialized()) return;

    // In a jump or a fall root motion is off, and the speed is the one worked out by the motor.
    animator.ApplyRootMotion = AnimOnGround || isSuperFlying || IsSwimming();
    WriteSituation();
    WriteLocomotion();
    WriteTriggers();
    // A multiplier of 1.5 speeds the clips up to 1.5 on the ground, and to 1 in the air or in
    // flight. Without movement input, or with a multiplier below 1, the animator keeps the speed
    // it has.
    if (animSpeedMultiplier >= 1 && input.camMove != Vec3{}) {
        animator.Speed = AnimOnGround && !isSuperFlying ? animSpeedMultiplier : 1;
    }
    WriteMelee();

    const AttackState& attack = input.AttackState;
    animator.SetBool(Parameter::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetInt(Parameter::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(Parameter::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
}

void AnimationController::WriteSituation() {
    Animator& animator = *MainAnimator;
    animator.SetBool(Parameter::Flying,
                     ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.SetBool(Parameter::NearWall, hasWall);
    animator.SetBool(Parameter::Gliding, gliding);
    animator.SetBool(Parameter::UseSuperheroLandings, UseSuperheroLandings);
    animator.SetBool(Parameter::IsOnWater, IsSwimming());
    animator.SetBool(Parameter::IsFlying, isSuperFlying);
    animator.SetBool(Parameter::OnGround, AnimOnGround);
    // What follows is for transformer bodies alone. It has to come after the general writes, since
    // drowning overrides the IsOnWater value set above.
    if (!player || !player->IsTransformer) return;

    // A robot does not swim: it wades on the bottom.
    if (player->IsDrowning) animator.SetBool(Parameter::IsOnWater, false);
    animator.SetFloat(Parameter::GroundedSpeedMultiplier,
                      player->IsDrowning ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
}

void AnimationController::WriteLocomotion() {
    Animator& animator = *MainAnimator;
    animator.SetBool(Parameter::Strafe, input.AttackState.Aim);
    animator.SetFloat(Parameter::StrafeDir, strafeAmount);
    animator.SetFloat(Parameter::Forward, forwardAmount, Damping, Time::Step);
    animator.SetBool(Parameter::Sprint, input.sprint);
    // Any sideways amount counts as moving, but forward has to pass the threshold: 0.05 alone is
    // still standing.
    animator.SetBool(Parameter::IsMoving, strafeAmount != 0 || std::abs(forwardAmount) > MovingAmount);
    // While aiming, Turn and Crouch are not written and keep their last values.
    if (!input.AttackState.Aim) {
        animator.SetFloat(Parameter::Turn, turnAmount * turnAnimMult, Damping, Time::Step);
        animator.SetBool(Parameter::Crouch, animState == AnimState::Crouch);
    }

    if (AnimOnGround) {
        // Repeat drops the whole loops and leaves the phase of the stride, whose half picks the
        // leg. With an offset of 0.2, a time of 3.1 gives 0.3 and a positive value; 3.4 gives 0.6
        // and a negative one.
        const float cycle = animator.CurrentState(BaseLayer).NormalizedTime + advancedSettings.runCycleLegOffset;
        animator.SetFloat(Parameter::JumpLeg, Repeat(cycle, 1) < 0.5f ? forwardAmount : -forwardAmount);
    } else if (!IsSwimming()) {
        animator.SetFloat(Parameter::Jump, velocity.y);
    }
}

void AnimationController::WriteTriggers() {
    Animator& animator = *MainAnimator;
    // Each command withdraws the opposite trigger, so that one still waiting cannot fire later. If
    // both come in one step, death wins because it is written last.
    if (input.reset) {
        animator.SetTrigger(Parameter::Reset);
        animator.ResetTrigger(Parameter::Die);
    }
    if (input.die) {
        animator.SetTrigger(Parameter::Die);
        animator.ResetTrigger(Parameter::Reset);
    }
    // The exchange empties climbTrigger, so a vault is triggered once.
    if (const auto vault = std::exchange(climbTrigger, std::nullopt)) animator.SetTrigger(*vault);
}

void AnimationController::WriteMelee() {
    Animator& animator = *MainAnimator;
    const AttackState& attack = input.AttackState;
    const bool attacking = attack.MeleeAttackState != MeleeAttackState::None;
    // The ray is cast only for an attacking body with a smash prefab, because the tests stop at
    // the first false one.
    const bool smashing = attacking && smashPrefab && !HasRobotInFront();
    UseIkLook = !smashing;
    animator.SetBool(Parameter::DoSmash, smashing);

    if (!attacking) {
        // The first step after a melee attack only lowers DoMelee, and the crosshair returns on
        // the next. A smash does not set meleePerformed, so by itself it brings the crosshair back
        // without that extra step.
        if (std::exchange(meleePerformed, false)) {
            animator.SetBool(Parameter::DoMelee, false);
        } else {
            HideCrosshair(false);
        }
        return;
    }
    HideCrosshair(true);
    animator.SetBool(Parameter::DoMelee, !smashing);
    if (smashing) return;

    meleePerformed = true;
    animator.SetFloat(Parameter::MeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
    animator.SetInt(Parameter::Melee, static_cast<int>(attack.MeleeAttackState));
    animator.SetInt(Parameter::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
}

bool AnimationController::HasRobotInFront() const {
    constexpr float Reach = 4;
    // Only the length of the offset is used, as a height: (0, 3, 4) would start the ray 5 above
    // the feet.
    const Vec3 chest = Object().Position() + Axis::Up * Length(player->NPCShootVectorOffset());
    const auto hit = Physics::Raycast(chest, Object().Forward(), Reach, TargetManager::Instance()->ShootingLayerMask);
    // The first thing hit decides, so a robot behind an obstacle in the mask does not count.
    return hit && (hit->Object().Tag == "Player" || hit->Object().Tag == "Robot");
}

void AnimationController::Smash() {
    // The offset is in the body's axes: (0, 0, 1) puts the blast one metre ahead, whichever way
    // the body faces.
    if (smashPrefab) player->Detonate(smashPrefab, Object().Position() + Object().TransformDirection(smashOffset));
}

void AnimationController::OnRootMotion() {
    if (isGetinOutState) return;
    const Animator& animator = *MainAnimator;
    if (!isSuperFlying && animator.RootRotation() != Object().Rotation()) Object().SetRotation(animator.RootRotation());

    const Vec3 look = LookInOwnAxes();
    if (IsWallClimbing()) {
        Vec3 climb = Object().InverseTransformDirection(animator.Velocity());
        // Sideways and upward speed come from the clip, while the forward part is replaced by a
        // steady press against the wall. In a corner the press is dropped.
        climb.z = reverseTurn ? 0 : climbingForwardSpeed;
        rbody->SetVelocity(Object().TransformDirection(climb));
    } else if (animState == AnimState::Obstacle) {
        MoveOntoObstacle();
    } else if (animState == AnimState::MoveAim) {
        Object().Rotate(Euler(0, AimTurn(Yaw(look)), 0), Space::World);
    }

    if (isSuperFlying) {
        SuperFlyMovement(look);
    } else if ((AnimOnGround || IsSwimming()) && !IsWallClimbing() && Time::Delta() > 0) {
        // Only the horizontal motion of the clip is used: 3 m/s with a multiplier of 1.5 moves the
        // body at 4.5. Frames of zero length are skipped.
        rbody->SetVelocity(Flat(animator.Velocity()) * moveSpeedMultiplier);
    }

    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState != RangedAttackState::Recharge;
}

void AnimationController::OnLookIk(IkGoals& goals) {
    if (!UseIkLook) return;
    const bool aiming = input.AttackState.Aim || input.AttackState.CanAttack;
    const LookAtWeights& weights = !aiming         ? advancedSettings.IdlelookAtWeights
                                   : isSuperFlying ? advancedSettings.FlyAimlookAtWeights
                                                   : advancedSettings.AimlookAtWeights;
    const Ref<Weapon> weapon = aiming && player ? player->CurrentWeapon() : nullptr;
    const Vec2 offset = weapon ? weapon->AimOffset : Vec2{};
    if (lookTarget) lookPos = lookTarget->Position();

    const float distance = Distance(Object().Position(), lookPos);
    // Scaling by distance keeps the offset a constant angle: 0.1 shifts the goal by 1 m at 10 m
    // and by 2 m at 20 m.
    goals.LookAt = weights.Toward(lookPos + (Object().Right() * offset.x + Axis::Up * offset.y) * distance);
}

void AnimationController::SetGetInTrigger(DrivableVehicle& vehicle) {
    MainAnimator->SetTrigger(Parameter::GetIn);
    MainAnimator->SetInt(Parameter::VehicleType, static_cast<int>(vehicle.GetVehicleType()));
}

void AnimationController::GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    Animator& animator = *MainAnimator;
    animator.SetInt(Parameter::VehicleType, static_cast<int>(vehicleType));
    animator.SetBool(Parameter::CharacterLeftFromVehicle, isLeft);
    animator.SetBool(Parameter::JumpOut, jump);
    animator.SetTrigger(isGettingIn ? Parameter::GetIn : Parameter::GetOut);
    // ForceGet is left untouched on a jump out. A jump in the air clears OnGround at once, without
    // waiting for the next UpdateAnimator.
    if (isGettingIn || !jump) {
        animator.SetBool(Parameter::ForceGet, force);
    } else if (jumpInAir) {
        animator.SetBool(Parameter::OnGround, false);
    }
    if (!isGettingIn && animator.Object().IsActive()) EndExitWithClip();
}

void AnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    Animator& animator = *MainAnimator;
    animator.SetInt(Parameter::VehicleType, static_cast<int>(vehicleType));
    animator.SetBool(Parameter::ForceGet, force);
    animator.SetBool(Parameter::DeadInCar, driverDead);
    animator.SetTrigger(Parameter::StartInCar);
    EndExitWithClip();
}

void AnimationController::EndExitWithClip() {
    // Must be set before the delayed call comes due, because ExitAnimEnd returns at once when it
    // is clear.
    isGetinOutState = true;
    const float clipLength = MainAnimator->CurrentClipLength(BaseLayer);
    // A clip of 2 seconds gives control back after 1.4. With no clip length to go by, the delay is
    // a single frame.
    ExitAnimEndDelay(clipLength > 0 ? clipLength * ExitTimeMultipler : Time::Delta());
}

void AnimationController::ExitAnimStart() {
    // The player is disabled only when the flag was not yet set, so a repeated call changes
    // nothing.
    if (std::exchange(isGetinOutState, true)) return;
    if (player) player->SetEnabled(false);
}

void AnimationController::ExitAnimEnd() {
    // The flag lets several calls, from a clip and from a delay, end one exit: the first does the
    // work and the others return here.
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    player->collider->SetEnabled(true);
    player->ShowWeapon();
    // A transformer keeps its parent; other bodies are detached from whatever they were attached
    // to.
    if (!player->IsTransformer) Object().SetParent(nullptr);
    player->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::ExitAnimEndDelay(float delay) {
    After(delay, &AnimationController::ExitAnimEnd);
}

}
