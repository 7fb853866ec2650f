/*
 * On each physics step picks the input preset that suits the camera's mode, then moves the object
 * by writing its position. FollowStick works from the stick's current value alone, while
 * WalkToWaypoint keeps the last way point in target and goes on toward it over many steps.
 */
#include "game/input/demo/DummyPlayer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/input/InputManager.h"

namespace Game {
namespace {

/// Of a full push of the stick, beyond which holding sprint sprints.
const float SprintPush = std::sqrt(0.5f);

}

void DummyPlayer::OnStarted() {
    cameraTransform = CameraManager::Instance()->RenderCamera->Object();
    input = InputManager::Instance();
    // Standing on its own target, the body stays put until the first way point arrives.
    target = Object().Position();
}

void DummyPlayer::OnPhysicsStep() {
    if (!input || !input->IsValid) return;
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    if (!mode) return;
    switch (mode->Type()) {
        // The player's own follow camera is the larger kind of the third-person one.
        case Modes::Type::ThirdPerson:
        case Modes::Type::ThirdPersonBig: input->SetInputPreset(InputPreset::ThirdPerson); return FollowStick();
        case Modes::Type::RTS: input->SetInputPreset(InputPreset::RTS); return WalkToWaypoint();
        case Modes::Type::RPG: input->SetInputPreset(InputPreset::RPG); return WalkToWaypoint();
        default: return;
    }
}

void DummyPlayer::FollowStick() {
    const Vec2 stick = input->GetInput(InputType::Move, Vec2{});
    const Vec3 forward = Normalized(Flat(cameraTransform->Forward()));
    const Vec3 right = Normalized(Flat(cameraTransform->Right()));
    // A diagonal push of (1, 1) has length 1.41 and is cut to 1, so that diagonals are no faster.
    Vec3 move = ClampLength(forward * stick.y + right * stick.x, 1);
    if (input->GetInput(InputType::Walk, false)) move *= 0.5f;

    const bool aims = input->GetInput(InputType::Aim, false);
    // Measured after walking has halved the push: at most 0.5 is left, below the 0.71 needed, so
    // walk overrides sprint.
    const bool sprints = input->GetInput(InputType::Sprint, false) && Length(move) > SprintPush;
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(sprints ? "Sprint"
                                                                           : aims  ? "Aim"
                                                                                   : "Default");

    SceneObject& body = Object();
    body.SetPosition(body.Position() + move * StepLength * (sprints ? SprintFactor : 1));
    // While aiming the body faces the camera's way and moves sideways or backward without turning.
    // Otherwise it faces its movement, and keeps its facing when there is none.
    if (aims)
        body.SetForward(forward);
    else if (Length(move) > 0)
        body.SetForward(move);
}

void DummyPlayer::WalkToWaypoint() {
    if (const InputSlot& waypoint = input->GetInput(InputType::WaypointPos); waypoint.Valid) {
        target = std::get<Vec3>(waypoint.Value);
    }
    SceneObject& body = Object();
    const Vec3 offset = target - body.Position();
    if (Length(offset) <= ArrivalDistance) return;
    // Writing the pose carries a rigid body on the object along with it.
    if (Length(Flat(offset)) > 0) body.SetForward(Flat(offset));
    // The step is a share of what is left, so the body slows as it nears: from 10 metres away a
    // step of 0.02 seconds covers 0.2 metres, from 2 metres only 0.04.
    body.SetPosition(body.Position() + offset * Time::Delta());
}

}
