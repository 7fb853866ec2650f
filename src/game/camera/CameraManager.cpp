/*
 * Keeps the camera modes by type, runs the current one through each frame and blends the picture
 * when the mode changes. The mode places the camera first; during a blend that placement serves as
 * the goal, and the camera is then put at a smoothed pose on the way to it. Effects come last, on
 * top of the final pose.
 */
#include "game/camera/CameraManager.h"

#include "game/camera/effects/EffectManager.h"
#include "game/camera/utils/CameraMath.h"
#include "game/input/InputManager.h"

namespace Game {

void CameraManager::OnCreated() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = SceneObject::Create("DummyTarget");
    }
    instance = this;
    if (!RenderCamera) RenderCamera = Object().Get<Camera>();
    if (!RenderCamera) RenderCamera = Camera::Main();
    // Must precede the reset, since registering switches every mode's object off, including the
    // one that starts.
    RegisterModes();
    ResetCameraMode();
}

void CameraManager::RegisterModes() {
    for (const Ref<SceneObject>& sibling : Object().Parent()->CopyChildren()) {
        const Ref<CameraMode> mode = sibling->Get<CameraMode>();
        if (!mode) continue;
        // If two siblings have the same type, the first one stays in the map.
        cameraModes.emplace(mode->Type(), mode);
        sibling->SetActive(false);
    }
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> mode, bool fast) {
    // Setting the current mode again neither restarts it nor changes the blend speed.
    if (mode == currMode) return currMode;
    FastTranslation = fast;
    if (currMode) {
        currMode->OnDeactivate();
        currMode->Object().SetActive(false);
        // Taken before the new mode moves the camera. A blend still running is replaced by one
        // from the present pose with zero velocities; without a previous mode there is no blend.
        oldModeTransform.emplace(*RenderCamera);
    }

    currMode = mode;
    if (!mode) return nullptr;
    // The target comes before Init, which measures the distance to it.
    mode->SetCameraTarget(CameraTarget);
    mode->Init();
    mode->Object().SetActive(true);
    mode->OnActivate();
    mode->Reset();
    return currMode;
}

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type type) const {
    const auto found = cameraModes.find(type);
    if (found == cameraModes.end())
        Fail(fmt::format("Camera Manager not contains moode for '{}' mode type.", EnumName(type)));
    return found->second;
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, std::string name) const {
    GetCameraModeByType(type)->DefaultConfiguration = std::move(name);
}

void CameraManager::SetCameraTarget(Ref<SceneObject> target) {
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
}

void CameraManager::OnPhysicsStep() {
    if (currMode) currMode->FixedStepUpdate();
}

void CameraManager::OnFrame() {
    if (!currMode) return;
    InputManager::Instance()->GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::OnLateFrame() {
    if (!currMode) return;
    if (Time::Delta() > 0) currMode->PostUpdate();
    RenderCamera->Follows = currMode->Followed();

    if (oldModeTransform && !oldModeTransform->Interpolate(*RenderCamera, TransitionSpeed(), TransitionTimeMax())) {
        // Cleared before the callbacks, so a blend that one of them starts is not thrown away.
        oldModeTransform.reset();
        finishedCallbak();
    }
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->PostUpdate();
}

CameraManager::CameraTransform::CameraTransform(const Camera& camera)
    : pos(camera.Object().Position()), rot(camera.Object().Rotation()), fov(camera.FieldOfView) {}

bool CameraManager::CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    constexpr float FovSmoothTime = 0.05f;
    constexpr float Arrived = 0.001f;
    const Pose goal = camera.Object().WorldPose();
    // A smoothing time, so larger is slower. With the normal pair, 0.5 and 1, it has shrunk to
    // 0.25 after half a second and to 0 after a full one.
    const float smoothTime = speedRatio * speed;

    pos = SmoothDamp(pos, goal.Position, posVel, smoothTime, Time::Delta());
    TurnToward(goal.Rotation, smoothTime);
    fov = SmoothDamp(fov, camera.FieldOfView, fovVel, FovSmoothTime, Time::Delta());
    // The position is compared squared, so it counts as arrived within about 0.03 units.
    const bool finished = LengthSquared(goal.Position - pos) < Arrived && Angle(goal.Rotation, rot) < Arrived &&
                          std::abs(camera.FieldOfView - fov) < Arrived;

    timeout += Time::Delta();
    speedRatio = 1 - Clamp01(timeout / timeMax);
    camera.Object().SetPositionAndRotation(pos, rot);
    camera.FieldOfView = fov;
    return !finished;
}

void CameraManager::CameraTransform::TurnToward(Quat goal, float smoothTime) {
    const Vec3 target = EulerAngles(goal);
    Vec3 angles = EulerAngles(rot);
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the short way round: from 350 to 10 degrees the goal becomes 370, a turn of 20
        // instead of 340 back.
        const float nearest = angles[axis] + DeltaAngle(angles[axis], target[axis]);
        angles[axis] = SmoothDamp(angles[axis], nearest, rotVel[axis], smoothTime, Time::Delta());
    }
    // One bad angle would spoil every later frame, so the last good rotation is kept.
    if (IsFinite(angles)) rot = Euler(angles);
    Math::CorrectRotationUp(rot);
}

}
