/*
 * Moves the body through the air in two ways: gliding, which rewrites the horizontal velocity, and
 * super flying, which steers by camera and stick. ManageSuperFlying compares the player's wish
 * with isSuperFlying and runs the start or stop sequence once per change. In flight,
 * SuperFlyMovement turns the body by FlightHeading and sets its speed along FlightDirection, both
 * of which are restrained near ground, water and walls.
 */
#include "game/camera/CameraManager.h"
#include "game/characters/body/Upright.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/sensors/SurfaceSensor.h"

namespace Game {
namespace {

constexpr float GlideProbeLift = 0.1f;
constexpr float FlightDrag = 1;
constexpr float StickDeadZone = 0.1f;
constexpr float SmoothAimRate = 10;  ///< Per second.
constexpr float SurfacingRate = 2;   ///< Per second.

}

// May be called at every step: the camera switches just when the value changes, while the
// horizontal velocity is set anew on each gliding call. The vertical speed is kept, so the fall
// goes on.
void AnimationController::SetGliding(bool value) {
    if (std::exchange(gliding, value) != value) {
        if (gliding) {
            SwitchToFlyCamera(false);
        } else {
            LeaveFlyCamera();
        }
    }
    if (!gliding) return;
    const Vec3 glide = Normalized(Flat(Object().Forward())) * superheroAirSpeed + input.camMove * superheroFastAirSpeed;
    velocity = WithY(glide, velocity.y);
}

bool AnimationController::EnoughHeightForGlide() const {
    // Height matters only for starting; a glide under way passes without a ray and can continue
    // down to the ground.
    return gliding || !Physics::Raycast(Object().Position() + Axis::Up * GlideProbeLift, Axis::Down, minHeightForGlide,
                                        {advancedSettings.GroundLayerMask, Triggers::Ignore});
}

void AnimationController::SwitchToFlyCamera(bool fast) {
    CameraManager::Instance()->SetMode(Modes::Type::Fly, fast);
    flyCameraEnabled = true;
}

void AnimationController::LeaveFlyCamera() {
    CameraManager::Instance()->ResetCameraMode();
    flyCameraEnabled = false;
}

void AnimationController::ManageSuperFlying() {
    if (player->IsFlying()) {
        SetGliding(false);
        if (!isSuperFlying) StartSuperFlying();
    } else if (isSuperFlying) {
        StopSuperFlying();
    }
}

void AnimationController::StartSuperFlying() {
    player->AbortMoveToCar();
    rbody->Drag = FlightDrag;
    HoldFlightImmunities(true);
    SwitchButtonsState();
    isSuperFlying = true;
    // The state that a wall jump, a finished vault or a touch of the ground falls back to, so that
    // these return to flight.
    defAnimState = AnimState::Fly;
    StartSuperFlyEvent();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    HoldFlightImmunities(false);
    SwitchButtonsState();
    isSuperFlying = false;
    defAnimState = AnimState::Move;
    StopSuperFlyEvent();
    StandUpright(Object());
    SetCapsuleToVertical();
}

void AnimationController::SetCollisionInvulStatus(bool status) {
    rdCollInvulOnFly.Granted = status;
    HoldFlightImmunities(isSuperFlying);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    rdExpInvulOnFly.Granted = status;
    HoldFlightImmunities(isSuperFlying);
}

// Calls the player's method only when the held state changes. Starting a flight with a granted
// immunity passes true once, repeats pass nothing, and landing or withdrawing the grant passes
// false once.
void AnimationController::HoldFlightImmunities(bool flying) {
    const auto update = [&](FlightImmunity& immunity, void (Human::*count)(bool)) {
        const bool hold = flying && immunity.Granted;
        if (std::exchange(immunity.Held, hold) != hold) ((*player).*count)(hold);
    };
    update(rdCollInvulOnFly, &Human::SetRDCollInvul);
    update(rdExpInvulOnFly, &Human::SetRDExpInvul);
}

void AnimationController::SwitchButtonsState() {
    // A switch within the cooldown is dropped, so a quick start and stop can leave the buttons
    // hidden; AutoResetButtonsState shows them again later.
    if (Time::Now() - flyInputsCDstart < flyInputsCd) return;
    for (const Ref<SceneObject>& button : FlyInputs) button->SetActive(!button->IsActiveSelf());
    flyInputsCDstart = Time::Now();
}

void AnimationController::AutoResetButtonsState() {
    if (FlyInputs.empty() || FlyInputs.front()->IsActiveSelf() || Time::Now() - flyInputsCDstart < flyInputsCd) return;
    for (const Ref<SceneObject>& button : FlyInputs) button->SetActive(true);
}

bool AnimationController::IsFlightContact(const Contact& contact) const {
    return isSuperFlying && contact.Other && staticLayers.Has(contact.Other->Object().Layer());
}

void AnimationController::ResetCollisionNormal() {
    collisionNormal = {};
    // Makes the first step of the next flight count as near a wall, although there is no normal
    // yet.
    resetNearWalls = true;
}

void AnimationController::SuperFlyMovement(Vec3 look) {
    rbody->SetUseGravity(false);
    // The exchange stands first so that the flag is used up even when a collision normal is
    // present.
    flyNearWalls = std::exchange(resetNearWalls, false) || collisionNormal != Vec3{};
    turnAnimMult = flyNearWalls ? -1 : 1;

    const bool nearSurface = AnimOnGround || SurfaceSensor->AboveWater() || SurfaceSensor->InWater();
    const Vec3 heading = FlightHeading(look, nearSurface);
    if (SurfaceSensor->InWater()) {
        const Vec3 surface = WithY(Object().Position(), SurfaceSensor->CurrWaterSurfaceHeight());
        // Closes part of the gap at each step: at 0.02 s, 4 percent of the remaining height.
        rbody->MovePosition(Lerp(Object().Position(), surface, SurfacingRate * Time::Delta()));
    }

    if (input.sprint) {
        if (!flyNearWalls) Object().SetRotation(Euler(heading.x, heading.y, 0));
        SetCapsuleToHorizontal();
    } else {
        Object().SetRotation(Lerp(Object().Rotation(), Euler(0, heading.y, 0), Time::Delta() * flyRotationLerpMult));
        SetCapsuleToVertical();
    }
    // With the stick centred the velocity is left alone, and the drag set at the start of the
    // flight slows the body.
    if (!IsStickUsed()) return;

    const Vec3 direction = FlightDirection(nearSurface);
    if (input.sprint) {
        rbody->SetVelocity((nearSurface ? direction : Object().Forward()) * forwardAmount * superFlySprintSpeed);
    } else {
        const float speed = input.inputMove.y >= 0 ? superFlySpeed : superFlyBackwardsSpeed;
        rbody->SetVelocity(direction * forwardAmount * speed +
                           cameraTransform->Right() * strafeAmount * superFlyStrafeSpeed);
    }
}

Vec3 AnimationController::FlightHeading(Vec3 look, bool nearSurface) const {
    Quat wanted = Object().Rotation();
    if (input.sprint) {
        // Pitch is positive downwards, hence the minus: a look of (0, 1, 1) gives -45 degrees,
        // nose up.
        wanted = wanted * Euler(AimTurn(-std::atan2(look.y, look.z) * RadToDeg), 0, 0);
    } else if (IsStickUsed() || input.AttackState.Aim) {
        wanted = wanted * Euler(0, AimTurn(Yaw(look)), 0);
    }
    Vec3 angles = EulerAngles(wanted);
    // Only a dive is limited: the body must be able to climb away from the ground.
    if (nearSurface) angles.x = std::min(DeltaAngle(0, angles.x), maxAngleNearTheGround);
    return angles;
}

Vec3 AnimationController::FlightDirection(bool nearSurface) const {
    Vec3 direction = cameraTransform->Forward();
    if (input.inputMove.y <= 0) return direction;

    // The shortened vector is not stretched again here: (0, -0.6, 0.8) becomes (0, 0, 0.8), so
    // away from walls the body moves at 80 percent speed.
    if (nearSurface) direction.y = std::max(direction.y, 0.f);
    // Only movement into the wall is turned along it; flying away stays free. A zero normal gives
    // a zero dot product and changes nothing.
    if (flyNearWalls && Dot(direction, collisionNormal) < 0) {
        direction = Normalized(ProjectOnPlane(direction, collisionNormal));
    }
    return direction;
}

bool AnimationController::IsStickUsed() const {
    return std::abs(input.inputMove.x) >= StickDeadZone || std::abs(input.inputMove.y) >= StickDeadZone;
}

float AnimationController::AimTurn(float degrees) const {
    // When smoothed, a step of 0.02 s makes a fifth of the remaining turn.
    return input.smoothAimRotation ? degrees * Time::Delta() * SmoothAimRate : degrees;
}

}
