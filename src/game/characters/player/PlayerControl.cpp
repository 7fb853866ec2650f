/*
 * Turns the held buttons and the stick into one motor command per physics step. FollowControls
 * sets the order: inputs are read, stamina may change them, then the attack is requested, the move
 * state is chosen from it, and the camera and control panels are brought in line with that state.
 * The command is built last, from the results of all of these. `defMoveState` says whether the
 * body is in flight, while `state` is what it is doing in this step.
 */
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/input/Controls.h"
#include "game/input/InputManager.h"

namespace Game {
namespace {

using MoveState = Player::MoveState;

constexpr float WalkShare = 0.5f;
constexpr float LookDistance = 100;
constexpr float FlightToggleInterval = 0.3f;

/// Empty where the camera keeps the set that it has.
const char* CameraSetOf(MoveState state, const AttackState& attack) {
    switch (state) {
        case MoveState::Default: return "Default";
        case MoveState::Crouch: return "Crouch";
        case MoveState::Sprint: return "Sprint";
        case MoveState::Fly: return "SuperFly";
        case MoveState::FlySprint: return "SuperFlySprint";
        case MoveState::Aim:
        case MoveState::FlyAim: break;
    }
    if (attack.RangedAttackState != RangedAttackState::None) return "Aim";
    return attack.MeleeAttackState != MeleeAttackState::None ? "MeleeAim" : "";
}

bool Held(InputType button) {
    return InputManager::Instance()->GetInput(button, false);
}

}

void Player::FollowControls() {
    ReadInputs();
    ProceedStamina();
    Health.DoFixedUpdate();
    MoveToCarFunction(inputs.moveInput);
    Footsteps();
    // A diagonal stick of (1, 1) would be 1.41 long and is cut to 1. The Walk button reverses
    // WalkByDefault: it slows a body that runs by default and speeds up one that walks.
    move = ClampLength(move, 1) * (Held(InputType::Walk) != WalkByDefault ? WalkShare : 1);

    if (Dead) CameraManager::Instance()->SetMode(Modes::Type::Dead);
    if (inputs.reset) {
        CameraManager::Instance()->ResetCameraMode();
        Resurrect();
    }

    AttackState attack = RequestAttack(Held(InputType::Fire));
    const bool aim = attack.Aim || (Held(InputType::Aim) && CanAim());
    // NextMoveState finishes before the exchange writes, so it still sees the previous state and
    // can return it unchanged.
    const MoveState previous = std::exchange(state, NextMoveState(aim));
    ShowMoveState(previous, attack);

    // Aiming follows the chosen state and not the button, so a sprint that won over aiming also
    // clears it in the attack.
    attack.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    // Comes after ShowMoveState, which needs the attack as requested to choose between the ranged
    // and melee camera sets.
    if (MoveToCar || PlayerInteractionsManager::Instance()->inVehicle || IsSwiming) attack.Cancel();
    animController->Move(Command(attack));
}

void Player::ReadInputs() {
    inputs = {.crouch = Held(InputType::Crouch),
              .moveInput = InputManager::Instance()->GetInput(InputType::Move, Vec2{}),
              .sprint = Held(InputType::Sprint),
              .reset = Held(InputType::Reset),
              .jump = Held(InputType::Jump),
              .shootRope = Held(InputType::ShootRope),
              .fly = Held(InputType::Fly)};
}

void Player::SteerByStick() {
    // In flight the camera's pitch counts, so looking up climbs. On the ground it is removed and
    // the length restored: a camera pitched down by 60 degrees would otherwise halve the speed.
    const Vec3 camForward = IsFlying() ? cam->Forward() : Normalized(Flat(cam->Forward()));
    move = inputs.moveInput.y * camForward + inputs.moveInput.x * cam->Right();
}

MoveState Player::NextMoveState(bool aim) {
    // After a toggle, sprint, aim and crouch are ignored until a step falls through to the end, as
    // when the fly button is let go. That step clears the flag and enters the new default state.
    if (!needToSwitchDefMoveState) {
        // A held fly button takes precedence over sprint, but aim and crouch are tested before
        // flight and win over it.
        if (inputs.sprint && !inputs.fly) {
            if (IsFlying()) return MoveState::FlySprint;
            // Without flight there is no sprint in the air, so a jump out of a sprint gives
            // Default until the body lands.
            return animController->AnimOnGround ? MoveState::Sprint : MoveState::Default;
        }
        if (aim) return IsFlying() ? MoveState::FlyAim : MoveState::Aim;
        if (inputs.crouch) return MoveState::Crouch;
    }
    if (inputs.fly && animController->UseSuperFly && animController->CanStartSuperFly()) {
        ToggleFlight();
        return state;
    }
    needToSwitchDefMoveState = false;
    return defMoveState;
}

void Player::ToggleFlight() {
    // The button is a held state and is seen in every step; without the interval, flight would
    // flip each time.
    if (Time::Now() - moveStateSwitchTime <= FlightToggleInterval) return;
    if (IsFlying()) {
        ResetMoveState();
    } else {
        defMoveState = MoveState::Fly;
    }
    needToSwitchDefMoveState = true;
    moveStateSwitchTime = Time::Now();
}

void Player::ShowMoveState(MoveState previous, const AttackState& attack) {
    CameraMode& mode = *CameraManager::Instance()->GetCurrentCameraMode();
    // True only in the step where the nearness of walls changes. Leaving the walls must pick a
    // flight set here, because `state` may not have changed and the code below would then return
    // early.
    if (std::exchange(nearWalls, animController->FlyNearWalls()) != animController->FlyNearWalls()) {
        const MoveState flight = state == MoveState::FlySprint ? state : MoveState::Fly;
        mode.SetCameraConfigMode(nearWalls ? "SuperFlyNearWalls" : CameraSetOf(flight, attack));
    }
    if (state == previous) return;

    if (state == MoveState::Fly) Controls::SetControlsSubPanel(ControlsType::Character, 1);
    if (state == MoveState::Default) Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (const std::string set = CameraSetOf(state, attack); !set.empty()) mode.SetCameraConfigMode(set);
    // Touches the shake only on entering or leaving Sprint; FlySprint has none.
    if (state == MoveState::Sprint || previous == MoveState::Sprint) SetSprintShake(state == MoveState::Sprint);
}

void Player::SetSprintShake(bool shaking) {
    CameraEffect& shake = *EffectManager::Instance()->Create(CameraEffects::Type::SprintShake);
    if (!shaking) return shake.Stop();
    shake.Loop = true;
    shake.Play();
}

CharacterController::Input Player::Command(const AttackState& attack) const {
    return {.camMove = move,
            .inputMove = Vec3(inputs.moveInput, 0),
            .lookPos = Object().Position() + LookVector() * LookDistance,
            .crouch = state == MoveState::Crouch,
            .jump = inputs.jump && !MoveToCar,
            .die = Dead,
            .reset = inputs.reset,
            .sprint = inputs.sprint && !MoveToCar,
            .shootRope = inputs.shootRope,
            .fly = IsFlying(),
            .AttackState = attack};
}

}
