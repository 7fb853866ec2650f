/*
 * Drives the cameras that take no look input. One mode faces its target once at the start, one
 * turns to the target's head every frame, one circles its look point, and one glides to a marker
 * beside an item. The last splits the work: PlaceMarker sets the goal whenever the target changes,
 * and GameUpdate closes in on it.
 */
#include "game/camera/modes/StillCameraModes.h"

#include "engine/render/Camera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/utils/CameraMath.h"

namespace Game {

void EmptyCameraMode::Init() {
    CameraMode::Init();
    CameraObject().LookAt(cameraTarget);
    config = Object().Get<Config>();
}

void LookAtCameraMode::PostUpdate() {
    if (Target) CameraObject().LookAt(GetTargetHeadPos());
}

void DeadCameraMode::OnActivate() {
    // Starts from the distance the camera already has, not from the configured one.
    targetDistance = Distance(CameraObject().Position(), cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    RenderCamera->FieldOfView = config->GetFloat("FOV");
    const Vec3 forward = CameraObject().Forward();
    // With collision off, the Distance setting is not read here and ApproachDistance is not
    // called.
    if (config->GetBool("Collision")) {
        const auto view =
            collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), forward, config->GetFloat("Distance"));
        ApproachDistance(view.collisionDistance);
    }

    // The yaw is taken from the camera itself, so the turn builds up without a stored angle: at
    // 0.5, a frame of 0.02 seconds adds 0.01 radians.
    const float yaw = Yaw(forward) * DegToRad + config->GetFloat("RotationSpeed") * Time::Delta();
    const Vec3 direction = Math::ToCartesian(yaw, -config->GetFloat("Angle") * DegToRad);
    CameraObject().SetForward(direction);
    // Without a target the last look point stays, and the camera goes on circling it.
    if (Target) cameraTarget = Target->Position() + GetOffsetPos();
    PlaceCamera(direction);
}

void ShopCameraMode::Init() {
    CameraMode::Init();
    PlaceMarker();
}

void ShopCameraMode::SetCameraTarget(Ref<SceneObject> target) {
    Target = target;
    PlaceMarker();
}

// Puts the marker at the item's height and depth but at -2 on its parent's x axis. The parent
// comes first because the pose is local to it, and LookAt last because it depends on the final
// position.
void ShopCameraMode::PlaceMarker() {
    constexpr float MarkerSide = -2;
    if (!positionFinder) positionFinder = SceneObject::Create("Position Finder");
    const Pose& item = Target->LocalPose();
    positionFinder->SetParent(Target->Parent());
    positionFinder->SetLocalPose({{MarkerSide, item.Position.y, item.Position.z}, item.Rotation});
    positionFinder->LookAt(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    if (!positionFinder) return;
    SceneObject& camera = CameraObject();
    // Covers a fixed share of what remains at each call: a CameraSpeed of 0.1 leaves 0.9 of the
    // way, then 0.81, so the glide slows as it arrives.
    camera.SetPositionAndRotation(Lerp(camera.Position(), positionFinder->Position(), CameraSpeed),
                                  Slerp(camera.Rotation(), positionFinder->Rotation(), CameraSpeed));
}

}
