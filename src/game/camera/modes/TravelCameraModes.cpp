/*
 * Measures the target's velocity and uses it to choose how far the camera pulls back, which way it
 * turns and, in flight, how steeply it looks. The subclasses sample position and velocity in their
 * own updates, and the shared PostUpdate then applies the result. MeasureVelocity compares against
 * lastTargetPos, so each subclass overwrites that only after measuring.
 */
#include "game/camera/modes/TravelCameraModes.h"

#include "game/camera/config/Config.h"
#include "game/camera/utils/CameraMath.h"
#include "game/input/Controls.h"

namespace Game {

void TravelCameraMode::Init() {
    FollowCameraMode::Init();
    targetVelocity = {};
    velocityFilter = {FilterSamples, 1};
}

void TravelCameraMode::SampleTargetAndCollide() {
    targetFilter.AddSample(Target->Position());
    UpdateCollision(config->GetFloat("Distance") + rollbackDistance);
}

void TravelCameraMode::MeasureVelocity(Vec3 position) {
    // A frame of no length keeps the last velocity instead of dividing by zero.
    if (Time::Delta() <= 0) return;
    targetVelocity = (position - lastTargetPos) / Time::Delta();
    velocityFilter.AddSample(targetVelocity);
}

void TravelCameraMode::PostUpdate() {
    BeginPostUpdate();
    RotateCamera({Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R")});
    if (rotationInput) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    UpdateLookPoint();
    HoldBehindTarget(RestingElevation());
    if (config->GetBool("AutoReset")) ReturnAutomatically();

    const float speed = Length(velocityFilter.GetValue());
    // This at most doubles the distance: with Distance 6 and SpeedRollback 0.02, 25 m/s adds 6 *
    // 0.5 = 3, and 50 m/s or more adds 6. The next SampleTargetAndCollide applies it.
    rollbackDistance = config->GetFloat("Distance") * Clamp01(config->GetFloat("SpeedRollback") * speed);
    PlaceCamera(ViewDirection());
}

void TravelCameraMode::ReturnAutomatically() {
    resetTimeout =
        rotationInputTimeout < RestingAfter ? config->GetFloat("AutoResetTimeout") : resetTimeout - Time::Delta();
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;

    // ChooseGoalYaw has to run before autoRotSpeed is read below, because it may set that back to
    // the minimum.
    const Vec3 goal = Math::ToCartesian(ChooseGoalYaw(), RestingElevation());
    const Quat turn = FromToRotation(ViewDirection(), goal);
    const float angle = Angle(Quat{}, turn);
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    // The speed grows by at most the factor AutoTurnAcceleration a frame: from 10 with a factor of
    // 1.1 and 40 degrees left, it becomes 11.
    autoRotSpeed = Clamp(angle, autoRotSpeed, fastest);

    const Quat step = RotateTowards(Quat{}, turn, autoRotSpeed * Time::Delta());
    // A speed of zero could never grow by multiplication, so it starts again from the minimum.
    if (angle == 0 || autoRotSpeed == 0) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    Math::ToSpherical(step * ViewDirection(), rotX, rotY);
}

float TravelCameraMode::ChooseGoalYaw() {
    constexpr float KmhPerMetreASecond = 3.6f;
    const float speed = Length(targetVelocity) * KmhPerMetreASecond;
    const float startsAt = config->GetFloat("WhenRotateSpeed");
    const float endsAt = 0.1f * startsAt;
    // Two thresholds keep the turn from flickering on and off. With WhenRotateSpeed 20 it begins
    // above 20 km/h and lasts while the speed is above 2, so at 10 km/h it only continues if
    // already begun.
    if (speed > startsAt || (autoCameraVelocityTurn && speed > endsAt)) {
        autoCameraVelocityTurn = true;
        return Yaw(targetVelocity) * DegToRad;
    }
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    if (speed < endsAt) autoCameraVelocityTurn = false;
    // With the present yaw as the goal, only the elevation returns.
    return rotX;
}

void VehicleCameraMode::FixedStepUpdate() {
    SampleTargetAndCollide();
    MeasureVelocity(Target->Position());
    if (HasDeadZone()) {
        FollowFilteredTarget();
        lastTargetPos = Target->Position();
        return;
    }
    targetPos =
        SmoothDamp(lastTargetPos, Target->Position(), springVelocity, config->GetFloat("Spring"), Time::Delta());
    lastTargetPos = targetPos;
}

void FlyCameraMode::Init() {
    TravelCameraMode::Init();
    config->LoadDefault();
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (FollowsDirectly()) targetPos = Target->Position();
    MeasureVelocity(DrawnTargetPos());
}

void FlyCameraMode::FixedStepUpdate() {
    SampleTargetAndCollide();
    FollowFilteredTarget();
}

void FlyCameraMode::PostUpdate() {
    TravelCameraMode::PostUpdate();
    lastTargetPos = DrawnTargetPos();
}

float FlyCameraMode::RestingElevation() const {
    // Pitch from the Euler angles grows downward and elevation grows upward, hence the minus.
    return -EulerAngles(LookRotation(velocityFilter.GetValue())).x * DegToRad;
}

}
