/*
 * PostUpdate turns the view by the player's input, lets it drift with the hero's movement, swings
 * it back after a rest and, while aim is held, pulls it toward the auto-aim victim. Fixed steps
 * feed the position filter and the collision distance. Most of the turning goes through rotX and
 * rotY before the camera is placed, but auto-aim turns the placed camera itself and so comes last.
 * lastTargetPos links one PostUpdate to the next, so it is saved only after the drift has read it.
 */
#include "game/camera/modes/ThirdPersonCameraModeBIG.h"

#include "game/camera/config/Config.h"
#include "game/camera/utils/CameraMath.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/input/InputManager.h"

namespace Game {

void ThirdPersonCameraModeBIG::GameUpdate() {
    CameraMode::GameUpdate();
    if (FollowsDirectly()) targetPos = targetFilter.GetValue();
}

void ThirdPersonCameraModeBIG::FixedStepUpdate() {
    targetFilter.AddSample(Target->Position());
    UpdateCollision(config->GetFloat("Distance") * TargetSize);
    FollowFilteredTarget();
}

void ThirdPersonCameraModeBIG::PostUpdate() {
    if (disableInput || !InputManager) return;
    BeginPostUpdate();
    if (InputManager->GetInput(InputType::Rotate).Valid) {
        RotateCamera(InputManager->GetInput(InputType::Rotate, Vec2{}));
        // Latched, so that the swing back stays due after the input ends.
        hasRotated |= rotationInput;
    }
    DriftWithMovement();
    UpdateLookPoint();
    HoldBehindTarget(DefaultElevation());
    // In a steering set TurnedBackBehindTarget is not called at all, so its countdown stands still
    // as well.
    const bool steering = std::ranges::count(SteeringSets, config->GetCurrentMode()) > 0;
    PlaceCamera(AutoReset && !steering ? TurnedBackBehindTarget(ViewDirection()) : ViewDirection());
    lastTargetPos = DrawnTargetPos();
    TurnToAutoAimTarget();
}

void ThirdPersonCameraModeBIG::DriftWithMovement() {
    constexpr float LongestMove = 5;  // More in one frame is a teleport.
    constexpr float SwingPerMetre = 0.2f;
    constexpr float SlowestMoving = 0.1f;

    const float moved = std::min(Length(Flat(DrawnTargetPos() - lastTargetPos)), LongestMove);
    const float handsOff = Clamp01(rotationInputTimeout);
    const float sideways = Normalized(InputManager->GetInput(InputType::Move, Vec2{})).x;
    // With 0.1 m moved, FollowCoef 1, full sideways input and handsOff 1, the yaw drifts by 0.1 *
    // 0.2 = 0.02 radians.
    rotX += handsOff * moved * config->GetFloat("FollowCoef") * sideways * SwingPerMetre;

    if (rotationInput || moved / Time::Delta() <= SlowestMoving) return;
    rotY = Lerp(rotY, DefaultElevation(), handsOff * Clamp01(moved * config->GetFloat("AutoYRotation")));
}

Vec3 ThirdPersonCameraModeBIG::TurnedBackBehindTarget(Vec3 direction) {
    constexpr float CloseEnough = 0.1f;  // Radians.
    constexpr float TurnRate = 10;

    // The countdown is refilled until rotationInputTimeout reaches RestingAfter, and only then
    // runs down.
    resetTimeout = rotationInputTimeout < RestingAfter ? AutoResetTimeout : resetTimeout - Time::Delta();
    if (resetTimeout >= 0 || !hasRotated) return direction;

    const float yawLeft = DeltaAngle(rotX * RadToDeg, TargetYaw() * RadToDeg) * DegToRad;
    if (std::abs(yawLeft) < CloseEnough && std::abs(DefaultElevation() - rotY) < CloseEnough) hasRotated = false;
    const Quat turn = FromToRotation(direction, Math::ToCartesian(TargetYaw(), DefaultElevation()));
    // Covers a share of the turn still left: 0.02 s at AutoResetSpeed 1 gives 0.02 * 1 * 10 = 0.2
    // of it.
    return Slerp(Quat{}, turn, Time::Delta() * AutoResetSpeed * TurnRate) * direction;
}

void ThirdPersonCameraModeBIG::TurnToAutoAimTarget() {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming || !aiming->UseAutoAim) return;
    const Ref<SceneObject> victim = aiming->AutoAimTarget;
    if (victim && !victim->IsActive()) return;

    const bool aims = victim && InputManager->GetInput(InputType::Aim, false);
    // A finished turn is rearmed only when aim is released or the victim is gone, so holding aim
    // does not keep dragging the view.
    if (currentAutoAimPerformed && !aims) {
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0;
    }
    if (currentAutoAimPerformed || !aims) return;

    SceneObject& camera = CameraObject();
    const Vec3 toVictim = victim->Position() + aiming->TargetLocalOffset() - camera.Position();
    camera.SetForward(Lerp(camera.Forward(), toVictim, AutoAimSensitivity * Time::Delta()));
    currentAutoAimDuration += Time::Delta();
    currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
}

}
