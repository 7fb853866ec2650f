/*
 * Holds the state and steps that orbiting modes build on. Filtered target positions pull
 * `targetPos` along, UpdateCollision works out how much of the way to the look point is clear, and
 * UpdateLookPoint blends the two into `cameraTarget`. The look angles come from RotateCamera, may
 * be overridden by HoldBehindTarget, and leave as a direction through ViewDirection.
 */
#include "game/camera/modes/FollowCameraMode.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utils/CameraMath.h"
#include "game/input/InputManager.h"

namespace Game {

void FollowCameraMode::Init() {
    CameraMode::Init();
    // Otherwise `targetPos` keeps its former value, and the view travels to the target from there.
    if (LerpFromLastPos) targetPos = Target->Position();
    CameraObject().LookAt(cameraTarget);
    config = Object().Get<Config>();
    lastTargetPos = Target->Position();
    targetFilter = {FilterSamples, 1};
    targetFilter.Reset(lastTargetPos);
    // A reset filter reads zero until its next sample, and a frame may come before the next physics step.
    targetFilter.AddSample(lastTargetPos);
    resetTimeout = 0;
}

// Needs Init to have run, since that is where `config` is fetched.
void FollowCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    activateTimeout = ActivationHold;
}

void FollowCameraMode::UpdateCollision(float wantedDistance) {
    auto [clearFraction, allowedDistance] = collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(),
                                                                        CameraObject().Forward(), wantedDistance);
    // The look point may be no clearer than the camera's own path: 1 allowed of 2 wanted caps a
    // fraction of 0.8 at 0.5.
    if (clearFraction > allowedDistance / wantedDistance) clearFraction = allowedDistance / wantedDistance;
    ApproachDistance(allowedDistance);

    // A falling fraction draws the look point toward the head and has its own smoothing time, so
    // pulling in and returning can differ in pace.
    const bool pullsIn = currCollisionTargetDist > clearFraction;
    const float smoothTime = pullsIn ? collision->GetTargetClipSpeed() : collision->GetReturnTargetSpeed();
    currCollisionTargetDist =
        SmoothDamp(currCollisionTargetDist, clearFraction, collisionTargetVelocity, smoothTime, Time::Delta());
}

bool FollowCameraMode::HasDeadZone() const {
    return LengthSquared(config->GetVector2("DeadZone")) > 0;
}

bool FollowCameraMode::FollowsDirectly() const {
    return config->GetFloat("Spring") <= 0 && !HasDeadZone();
}

// The zone is measured in the camera's frame: its x counts for a target to the side, its y for one
// straight ahead or behind. A zone of (1, 0.5) thus gives a radius of 0.5 ahead. A target 3 away
// with a radius of 1 sets a goal 2 away; inside the radius nothing moves.
void FollowCameraMode::FollowFilteredTarget() {
    Vec3 goal = targetFilter.GetValue();
    if (HasDeadZone()) {
        const Vec2 zone = config->GetVector2("DeadZone");
        const float distance = Distance(goal, targetPos);
        const Vec3 direction = Normalized(goal - targetPos);
        const float bearing = Yaw(CameraObject().InverseTransformDirection(direction)) * DegToRad;
        const float radius = Length(zone * Vec2{std::sin(bearing), std::cos(bearing)});
        if (distance <= radius) return;
        goal = targetPos + direction * (distance - radius);
    }
    targetPos = SmoothDamp(targetPos, goal, springVelocity, config->GetFloat("Spring"), Time::Delta());
}

Vec3 FollowCameraMode::DrawnTargetPos() const {
    return targetPos + Physics::DrawnShift(*Target);
}

void FollowCameraMode::BeginPostUpdate() {
    if (InputManager->GetInput(InputType::Reset, false)) activateTimeout = ResetHold;
    RenderCamera->FieldOfView = config->GetFloat("FOV");
}

void FollowCameraMode::RotateCamera(Vec2 input) {
    rotationInput = LengthSquared(input) > 0;
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Time::Delta();

    // The angles are read back from the camera each time, so turns made by other means carry over.
    // This also overwrites both angles, so HoldBehindTarget has to come afterwards to have effect.
    Math::ToSpherical(CameraObject().Forward(), rotX, rotY);
    rotX += input.x * config->GetFloat("RotationSpeedX");
    rotY += input.y * config->GetFloat("RotationSpeedY");
    // The settings count downward as positive and `rotY` upward, so the limits swap ends: a
    // maximum of 50 and a minimum of -20 allow -50 to 20 degrees.
    rotY = Clamp(rotY, -config->GetFloat("RotationYMax") * DegToRad, -config->GetFloat("RotationYMin") * DegToRad);
}

// A clear fraction of 1 looks at the offset point and 0 at the head; 0.75 lies a quarter of the
// way toward the head.
void FollowCameraMode::UpdateLookPoint() {
    cameraTarget = Lerp(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1 - currCollisionTargetDist);
}

void FollowCameraMode::HoldBehindTarget(float elevation) {
    // Counted down before the test, so a hold of 0.1 with frames of 0.04 seconds acts for two
    // frames.
    activateTimeout -= Time::Delta();
    if (activateTimeout <= 0) return;
    rotX = TargetYaw();
    rotY = elevation;
}

float FollowCameraMode::TargetYaw() const {
    return Yaw(Target->Forward()) * DegToRad;
}

float FollowCameraMode::DefaultElevation() const {
    return -config->GetFloat("DefaultYRotation") * DegToRad;
}

Vec3 FollowCameraMode::ViewDirection() const {
    return Math::ToCartesian(rotX, rotY);
}

}
