/*
 * Shared base of the camera modes: it fetches the collaborators at activation, applies the
 * parameter set each frame and offers the geometry for placing the camera. The look point and the
 * distance to it are the shared state; ApproachDistance eases the distance and PlaceCamera turns
 * both into a pose.
 */
#include "game/camera/CameraMode.h"

#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utils/CameraMath.h"
#include "game/input/InputManager.h"

namespace Game {

void CameraMode::Init() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    RenderCamera = manager->RenderCamera;
    InputManager = Game::InputManager::Instance();
    collision = CameraCollision::Instance();
    if (!Target) Target = manager->CameraTarget;
    // Without a target the look point and distance keep their former values.
    if (!Target) return;
    cameraTarget = Target->Position();
    targetDistance = Distance(CameraObject().Position(), cameraTarget);
}

void CameraMode::SetCameraConfigMode(const std::string& name) {
    config->SetCameraMode(name);
}

void CameraMode::GameUpdate() {
    if (!config) return;
    config->EnableLiveGUI(EnableLiveGUI);
    config->OnFrame();
    // A set without this entry leaves the projection as it is.
    if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
}

Vec3 CameraMode::GetTargetHeadPos() const {
    constexpr float CrouchedHeadOffset = 1.2f;
    const bool crouches = InputManager->GetInput(InputType::Crouch, false);
    float height = (crouches ? CrouchedHeadOffset : collision->GetHeadOffset()) * TargetSize;
    // The head is where the look point retreats to as a wall closes in behind. A man's head lies inside a mech or a
    // tank, which the view sees through while it is driven, so for a set that looks from above a man's head the
    // point stays at that height, over the machine.
    if (!crouches && config && config->IsVector3("TargetOffset")) {
        height = std::max(height, config->GetVector3("TargetOffset").y * TargetSize);
    }
    // Once the target is gone, the last look point stands in for it.
    return (Target ? Target->Position() : cameraTarget) + Axis::Up * height;
}

void CameraMode::EnableCollision(bool on) const {
    if (collision) collision->Enable(on);
}

void CameraMode::EnableOrthoCamera(bool on) const {
    // Returns early when nothing changes, so GameUpdate can call it every frame.
    if (std::exchange(RenderCamera->Orthographic, on) == on) return;
    if (on) {
        // Half the distance becomes the size, and switching back doubles it: 10 away gives size 5,
        // which puts the camera 10 behind the look point again.
        RenderCamera->OrthographicSize = Distance(CameraObject().Position(), cameraTarget) / 2;
    } else {
        CameraObject().SetPosition(cameraTarget - CameraObject().Forward() * (2 * RenderCamera->OrthographicSize));
    }
}

bool CameraMode::IsOrthoCamera() const {
    return RenderCamera->Orthographic;
}

float CameraMode::GetZoomFactor() const {
    const float size =
        IsOrthoCamera() ? RenderCamera->OrthographicSize : Distance(CameraObject().Position(), cameraTarget);
    // Damps large sizes: 10 gives about 3. Both branches give 1 at size 1, so there is no jump,
    // and the divisor stays above 1 where it is used.
    return size > 1 ? size / (std::log(size) + 1) : size;
}

SceneObject& CameraMode::CameraObject() const {
    return RenderCamera->Object();
}

Vec3 CameraMode::GetOffsetPos() const {
    // Needs a configuration; a set without the entry means no offset.
    if (!config->IsVector3("TargetOffset")) return {};
    const Vec3 offset = config->GetVector3("TargetOffset") * TargetSize;
    const SceneObject& camera = CameraObject();
    return offset.z * Math::VectorXZ(camera.Forward()) + offset.x * Math::VectorXZ(camera.Right()) +
           offset.y * Axis::Up;
}

void CameraMode::ApproachDistance(float allowed) {
    // Pulling in and moving back out have separate speeds.
    const float rate = allowed < targetDistance ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, allowed, rate);
}

void CameraMode::PlaceCamera(Vec3 direction) const {
    // The direction runs from the camera to the look point, hence the minus.
    CameraObject().SetPositionAndRotation(cameraTarget - direction * targetDistance, LookRotation(direction));
}

}
