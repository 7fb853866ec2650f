/*
 * Shoots a rope that either pulls the body to a wall or drags an object towards it.
 * HandleRopeStage runs one stage per call: ShootRope casts along the aim, HookOnto chooses flight
 * or drag, and after a delay the chosen stage acts. The stages share target, startTime and
 * ropeState, while ropeIsActive tells the rest of the motor that the rope is in charge. A flight
 * ends in RopeFlyFinish on the wall or in RopeFlyCancel in the air.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/motor/MotorParameters.h"
#include "game/characters/player/Player.h"
#include "game/characters/powers/Rope.h"
#include "game/characters/powers/RopeDrag.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/core/sound/PointSoundManager.h"

namespace Game {
namespace {

constexpr float ButtonDelay = 0.5f;
constexpr float NearestTarget = 1;   ///< From the camera.
constexpr float LongestShot = 2000;  ///< Stands in for the endless reach of a shot straight up.
constexpr float TakeOffSpeed = 10;
constexpr float ArrivalSteps = 10;       ///< The body is set on the wall this many steps before it would hit it.
constexpr float HangingDistance = 0.5f;  ///< From the wall.

Ray AimRay() {
    const Camera& camera = *CameraManager::Instance()->RenderCamera;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    // Without a target manager the shot goes through the centre of the screen.
    return camera.ScreenPointToRay(aiming ? Vec2(aiming->RopeAimPosition()) : camera.PixelSize() / 2.f);
}

}

void AnimationController::HandleRopeStage() {
    if (!gliding && CharacterModel) CharacterModel->SetLocalRotation({});
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    if (flyCameraEnabled && (AnimOnGround || IsWallClimbing() || IsSwimming())) {
        LeaveFlyCamera();
        // LeaveFlyCamera resets the mode, and SetHasWall reports only changes, so the wall setting
        // must be sent again.
        if (hasWall) CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("WallClimb");
    }
    HideShowButtons();

    if (!ropeIsActive) {
        if (!input.shootRope || !IsRopeReady()) return;
        // Comes before the stages run, because the Default stage cancels the rope of a body that
        // is still climbing.
        if (IsWallClimbing()) JumpOffTheWall();
        ropeIsActive = true;
    }
    switch (ropeState) {
        case RopeShootState::FlyStarting: RopeFlyStart(); break;
        case RopeShootState::DragStarting: Drag(); break;
        case RopeShootState::Flying: RopeFlying(); break;
        case RopeShootState::Default:
            // CheckClimbSensors resets ropeState when the body grabs a wall but leaves
            // ropeIsActive set; this ends the rope action.
            if (IsWallClimbing()) RopeFlyCancel();
            if (input.shootRope) ShootRope();
            break;
    }
}

bool AnimationController::IsRopeReady() const {
    return Time::Now() - cooldownStartTime > cooldownTime;
}

void AnimationController::HideShowButtons() {
    if (SprintButton) SprintButton->SetActive(!ropeIsActive && !IsWallClimbing());

    if (player->stats.stamina.Current >= staminaCost && animState != AnimState::MoveAim) {
        for (const Ref<SceneObject>& button : ShootRopeButtons) ActivateObjectWithDelay(*button, ButtonDelay);
        return;
    }
    for (const Ref<SceneObject>& button : ShootRopeButtons) button->SetActive(false);
    // Starts the delay afresh, so the buttons do not flash up when stamina hovers around the cost.
    activateTimer = 0;
}

// Counts in steps while the button is hidden. One timer serves all the buttons: each hidden one
// advances it, and showing one sets it back to zero.
void AnimationController::ActivateObjectWithDelay(SceneObject& button, float delay) {
    if (button.IsActiveSelf()) return;
    if (activateTimer < delay) {
        activateTimer += Time::Step;
        return;
    }
    button.SetActive(true);
    activateTimer = 0;
}

bool AnimationController::RopeAnimationsFinished() const {
    const std::string_view state = MainAnimator->CurrentState(BaseLayer).Name;
    return state != "RopeDrag" && state != "Fail";
}

void AnimationController::ShootRope() {
    if (!RopeAnimationsFinished()) return StopRopeStage();
    if (!IsRopeReady()) return;
    // The cooldown starts with the shot, so a miss has to wait as well.
    cooldownStartTime = Time::Now();

    const Ray aim = AimRay();
    // The limit is horizontal: aimed 60 degrees up, the flat part is 0.5, so 50 m allows a ray of
    // 100 m. Straight up the division has no finite result and LongestShot applies.
    const float reach = std::min(maxRopeXzDistance / Length(Flat(aim.Direction)), LongestShot);
    const auto hits = Physics::RaycastAll(aim.Origin, aim.Direction, reach,
                                          wallsLayerMask | dragLayerMask | doNotShootThroughThisLayerMask);
    Object().SetForward(Flat(aim.Direction));
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), TypeOfSound::RopeShoot);

    // A thrown rope is seen to stop at the first wall or ground that it meets, not to pass through it.
    std::optional<float> stoppedAt;
    // Relies on hits running from near to far, since the first match sets stoppedAt and a blocking
    // layer ends the search. A wall that cannot be hooked lets the search go on.
    for (const RayHit& hit : hits) {
        const int layer = hit.Object().Layer();
        const bool aimable = hit.BodyObject().Tag != "Player" && hit.Distance > NearestTarget;
        if (aimable && !stoppedAt && (wallsLayerMask | doNotShootThroughThisLayerMask).Has(layer))
            stoppedAt = hit.Distance;
        if (doNotShootThroughThisLayerMask.Has(layer)) break;
        if (aimable && HookOnto(hit)) return;
    }
    if (stoppedAt) {
        // The ray starts at the camera but the rope at the hand, so direction and length are
        // worked out again for the same end point.
        const Vec3 hand = Rope->HookPlaceholder->Position();
        const Vec3 end = aim.Origin + aim.Direction * *stoppedAt;
        Rope->ShootFail(Normalized(end - hand), Distance(end, hand), ropeExpandTime, ropeStraighteningTime);
    } else {
        Rope->ShootFail(aim.Direction, reach, ropeExpandTime, ropeStraighteningTime);
    }
    if (AnimOnGround || isSuperFlying) MainAnimator->SetTrigger(MotorParameters::RopeFail);
    StopRopeStage();
}

bool AnimationController::HookOnto(const RayHit& hit) {
    // Overwritten even when the hit is refused, so target is meaningful only after a return of
    // true.
    target = hit;
    const int layer = hit.Object().Layer();
    if (!isSuperFlying && EnableClimbWalls && wallsLayerMask.Has(layer) && IsClimbAngle(hit.Normal)) {
        // The body flies to the shifted point, while the rope is shown reaching the real one.
        target.Point -= targetOffset;
        Rope->ShootTarget(hit.Point, ropeExpandTime, ropeStraighteningTime);
        BeginRopeFlyStage();
        return true;
    }
    if (!dragLayerMask.Has(layer) || IsWallClimbing() || gliding) return false;

    // Kept relative to the object, so that the grip can follow it while it moves.
    movingTargetOffset = hit.Point - hit.Object().Position();
    Rope->ShootMovingTarget(hit.Object(), movingTargetOffset, ropeExpandTime, ropeStraighteningTime);
    BeginDragStage();
    return true;
}

void AnimationController::BeginRopeStage(RopeShootState stage, ParameterId trigger) {
    // Charged only once something is hooked; a miss costs no stamina.
    player->stats.stamina.SetAmount(-staminaCost);
    startTime = Time::Now();
    ropeState = stage;
    MainAnimator->SetTrigger(trigger);
}

void AnimationController::BeginRopeFlyStage() {
    rbody->SetUseGravity(false);
    BeginRopeStage(RopeShootState::FlyStarting, MotorParameters::ShootRopeFly);
    if (!AnimOnGround) return;
    velocity.y = TakeOffSpeed;
    // RopeFlying cancels a flight on the ground, so the body has to count as airborne from the
    // start.
    AnimOnGround = false;
    JumpEvent();
}

void AnimationController::RopeFlyStart() {
    if (Time::Now() - startTime <= flyStartDelay) return;
    if (hasWall) {
        // The wall is already here, so the pending trigger is withdrawn before it can start the
        // flight animation.
        MainAnimator->ResetTrigger(MotorParameters::ShootRopeFly);
        animState = AnimState::WallClimb;
        return EndRopeAction();
    }
    // Clears the take-off and any fall, so the impulse alone sets the first speed.
    Halt();
    SwitchToFlyCamera(true);
    rbody->AddForce(TargetDirection() * ropeStartForce, ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

void AnimationController::RopeFlying() {
    Object().LookAt(target.Point);
    rbody->AddForce(TargetDirection() * ropeForce);
    player->FreeHands();
    velocity = rbody->Velocity();

    if (AnimOnGround || hasWall || input.jump) {
        RopeFlyCancel();
    } else if (TargetDistance() < Length(velocity) * Time::Step * ArrivalSteps) {
        RopeFlyFinish();
    } else if (input.shootRope && IsRopeReady()) {
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

void AnimationController::RopeFlyContact(const Contact& contact) {
    if (ropeState != RopeShootState::Flying || !wallsLayerMask.Has(contact.Other->Object().Layer())) return;
    // The wall touched replaces the one aimed at, so RopeFlyFinish places the body where it really
    // is.
    target.Point = contact.Point;
    target.Normal = contact.Normal;
    if (IsClimbAngle(contact.Normal)) {
        RopeFlyFinish();
    } else {
        RopeFlyCancel();
    }
}

void AnimationController::RopeFlyFinish() {
    Halt();
    animState = AnimState::WallClimb;
    // Half a metre out along the normal, facing the wall: point (0, 5, 10) with normal (0, 0, -1)
    // gives (0, 5, 9.5).
    Object().SetPositionAndRotation(target.Point + target.Normal * HangingDistance, LookRotation(-target.Normal));
    EndRopeAction();
}

void AnimationController::RopeFlyCancel() {
    // LookAt has tilted the body towards the target; this levels it. The velocity is kept, so the
    // body flies on.
    Object().SetForward(Flat(Object().Forward()));
    EndRopeAction();
}

void AnimationController::BeginDragStage() {
    BeginRopeStage(RopeShootState::DragStarting, MotorParameters::ShootRopeDrag);
}

void AnimationController::Drag() {
    if (Time::Now() - startTime <= dragDelay) return;
    Rope->Decrease();
    // Ends the stage before the checks below, so a vanished target cannot leave the rope active.
    StopRopeStage();

    // It may have died or blown up while the rope was on its way.
    if (!target.Collider || !target.Object().IsActive()) return;
    const RopeDrag drag{.Puller = *player,
                        .Point = target.Point,
                        .Grip = movingTargetOffset,
                        .Lift = Axis::Up * dragVerticalSpeedComponent,
                        .Pull = -TargetDirection() * RopeDrag::ForceScale(TargetDistance())};
    drag.Apply(target.BodyObject());
}

// Leaves the rope object alone, so a failed or shrinking rope can play out; EndRopeAction also
// disables it.
void AnimationController::StopRopeStage() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

void AnimationController::EndRopeAction() {
    StopRopeStage();
    Rope->Disable();
}

void AnimationController::Halt() {
    // Both copies must go: a speed left in one could be carried back into the other.
    velocity = {};
    rbody->SetVelocity({});
}

Vec3 AnimationController::TargetDirection() const {
    return Normalized(target.Point - Object().Position());
}

float AnimationController::TargetDistance() const {
    return Distance(target.Point, Object().Position());
}

}
