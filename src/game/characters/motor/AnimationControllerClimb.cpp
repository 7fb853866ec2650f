/*
 * Vaults the body over low and medium obstacles and lets it climb walls. CheckForObstacles begins
 * a vault, and ClimbStart and ClimbEnd bound the span in which MoveOntoObstacle may move the body.
 * For walls, WallClimbCheck refreshes hasWall from the sensors, while FaceWall gathers wallNormal
 * from contacts, which later gives the direction of a jump off the wall.
 */
#include "game/camera/CameraManager.h"
#include "game/characters/helpers/Tweener.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/motor/ClimbingSensors.h"
#include "game/characters/motor/MotorParameters.h"
#include "game/characters/player/Player.h"
#include "game/characters/powers/Rope.h"
#include "game/characters/sensors/SurfaceSensor.h"

namespace Game {
namespace {

constexpr float MaxmaxHeightObstacle = 3;  ///< How far ahead and how high a vault is looked for.
constexpr float VaultTurnTime = 0.3f;
constexpr float VaultClearance = 0.1f;
constexpr float ClimbOverTime = 0.2f;
constexpr Vec3 ClimbOverReach{0, 0, 1 / 1.5f};

}

bool AnimationController::CanClimb() const {
    const bool free =
        animState == AnimState::Move || animState == AnimState::MoveAim || animState == AnimState::GetInOutVehicle;
    return input.jump && free && !ropeIsActive && AnimOnGround;
}

void AnimationController::CheckForObstacles() {
    if (!CanClimb()) return;
    obstacle = ObstacleHelper::FindObstacle(Object().Position(), Object().Forward(), MaxmaxHeightObstacle,
                                            MaxmaxHeightObstacle, ObstaclesLayerMask);
    const bool low = obstacle.Type == ObstacleType::ObstacleLow;
    if (!low && obstacle.Type != ObstacleType::ObstacleMedium) return;

    animState = AnimState::Obstacle;
    startClimbEvent = false;
    climbTrigger = low ? MotorParameters::ClimbLow : MotorParameters::ClimbMedium;
    climbVelocity = low ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    // The normal points out of the wall, so its negative faces the wall; flattening it keeps the
    // body upright before a leaning one.
    Tweener::Instance()->RotateTo(Object(), LookRotation(Flat(-obstacle.WallNormal)), VaultTurnTime);
}

void AnimationController::ClimbStart() {
    // The clip plays on when the motor is reset under it.
    if (animState != AnimState::Obstacle) return;
    startClimbEvent = true;
    // With gravity and collider off, the edge of the obstacle cannot push the body back. ClimbEnd
    // has to follow to restore both.
    rbody->SetUseGravity(false);
    coll->SetEnabled(false);
}

void AnimationController::MoveOntoObstacle() {
    if (!startClimbEvent) return;
    const Vec3 top = obstacle.WallPoint + Axis::Up * VaultClearance;
    // The smoothing time is climbVelocity times the step: 5 at 0.02 s gives 0.1 s, so a larger
    // value makes a slower climb.
    rbody->MovePosition(
        SmoothDamp(Object().Position(), top, obstacleVelocity, Time::Delta() * climbVelocity, Time::Delta()));
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    rbody->SetUseGravity(true);
    coll->SetEnabled(true);
}

void AnimationController::WallClimbCheck() {
    if (AnimOnGround) {
        SetHasWall(false);
    } else {
        CheckClimbSensors();
    }
    if (!IsWallClimbing()) return;

    // Without a contact normal there is no direction to push in, so the jump needs FaceWall to
    // have supplied one.
    if (input.jump && wallNormal != Vec3{}) {
        JumpOffTheWall();
    } else if (AnimOnGround || !hasWall) {
        animState = AnimState::Move;
    }
}

void AnimationController::CheckClimbSensors() {
    ClimbingSensors::Reading reading;
    if (climbingSensors) {
        reading = climbingSensors->CheckWall();
        SetHasWall(reading.HasWall);
    }
    if (input.jump && hasWall && rbody->Velocity().y > 0) return player->FreeHands();
    // Caught within reach of the ground, the wall would end the jump there and then.
    if (tweening || (!IsWallClimbing() && SurfaceSensor->AboveGround())) return;

    // Tested before hasWall, which the sensors may hold true for some checks after the top ray has
    // lost the wall.
    if (IsWallClimbing() && reading.ShouldClimbToTop) {
        ClimbOverTheTop();
    } else if (hasWall && !input.jump && ropeState != RopeShootState::FlyStarting) {
        ropeState = RopeShootState::Default;
        animState = AnimState::WallClimb;
        rbody->SetUseGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        if (Rope && Rope->RopeEnabled()) Rope->Disable();
    }
}

void AnimationController::ClimbOverTheTop() {
    // Blocks CheckClimbSensors from grabbing the wall again until the callback reports the end of
    // the move.
    tweening = true;
    const Vec3 ledge = Object().TransformPoint(climbingSensors->TopPoint->LocalPosition() + ClimbOverReach);
    Tweener::Instance()->MoveTo(Object(), ledge, ClimbOverTime, {this, [this] { tweening = false; }});
}

void AnimationController::SetHasWall(bool value) {
    if (std::exchange(hasWall, value) == value) return;
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(value ? "WallClimb" : "Default");
}

void AnimationController::FaceWall(const Contact& contact) {
    // Each touching collider reports by itself, and a corner is two of them in one step.
    constexpr float SameWall = 0.8f;
    // The first contact of a physics step starts a new sum and later ones add to it. A corner with
    // normals (1, 0, 0) and (0, 0, 1) gives about (0.71, 0, 0.71), so the body faces into the
    // corner.
    if (std::exchange(wallContactTime, Time::PhysicsNow()) != Time::PhysicsNow()) {
        wallNormal = {};
        reverseTurn = false;
    }
    // A dot product under 0.8 means that the two walls stand more than about 37 degrees apart.
    if (wallNormal != Vec3{} && Dot(wallNormal, contact.Normal) < SameWall) reverseTurn = true;
    if (IsClimbAngle(contact.Normal)) wallNormal += contact.Normal;
    if (wallNormal == Vec3{} || !hasWall) return;

    wallNormal = Normalized(wallNormal);
    Object().SetForward(-wallNormal);
}

void AnimationController::LetGoOfTheWall() {
    if (IsWallClimbing()) JumpOffTheWall();
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    // With the sensors still on, the next check could find the same wall and grab it again.
    if (climbingSensors) climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(wallNormal * jumpOffTheWallForce, ForceMode::Impulse);
}

}
