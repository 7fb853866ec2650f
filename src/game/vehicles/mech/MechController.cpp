#include "game/vehicles/mech/MechController.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/input/InputManager.h"
#include "game/input/panels/ControlPanels.h"
#include "game/vehicles/mech/DrivableMech.h"
#include "game/vehicles/mech/MechAnimationController.h"

namespace Game {
namespace {

constexpr float WalkingInput = 0.2f;  ///< On either axis.
constexpr float TurningOnTheSpotFactor = 1.2f;
constexpr float FullStickFactor = 0.7f;
constexpr float LongStick = 1.25f;
constexpr float StraightInput = 0.45f;  ///< At most this much forward...
constexpr float TurningInput = 0.75f;   ///< ...and at least this much turn is a turn on the spot.

void PlayOnce(const AudioClipPtr& clip, Vec3 position) {
    if (clip) PointSoundManager::Instance()->PlaySoundAtPoint(position, clip);
}

}

void MechController::Init(Game::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    drivableMech = Ref(drivableVehicle).As<DrivableMech>();
    inputManager = InputManager::Instance();
    animationController = Object().GetInParents<MechAnimationController>();
    animationController->SetEnabled(true);
    animationController->StandUp();
    PlayOnce(StadUp, Object().Position());
}

void MechController::DeInit(std::function<void()> callbackAfterDeInit) {
    if (MainRigidbody) MainRigidbody->ResetInertia();
    inputs.move = {};
    if (animationController) {
        animationController->Move(inputs);
        animationController->Down();
    }
    PlayOnce(SitDown, Object().Position());
    timerForSpecialSound = 0;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechController::OnPhysicsStep() {
    if (!IsInitialized) return;
    if (DrivableVehicle->DeepInWater) {
        PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
        // Getting out has de-initialised this controller and sent it back to its pool.
        if (!IsInitialized) return;
    }
    Footsteps();
    ReadInputs();
    animationController->Move(inputs);
}

void MechController::ReadInputs() {
    inputs.move = inputManager->GetInput(InputType::Move, Vec2{});
    inputs.fire = Controls::GetButton(LaserShootStateName);
    inputs.right90 = Controls::GetButton(TurnRightButtonName);
    inputs.left90 = Controls::GetButton(TurnLeftButtonName);
}

void MechController::Footsteps() {
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= Time::Step;
        return;
    }
    const Vec2 m = inputs.move;
    const float length = Length(m);
    const float factor = std::abs(m.y) <= StraightInput && std::abs(m.x) >= TurningInput ? TurningOnTheSpotFactor
                         : length >= LongStick                                           ? FullStickFactor
                                                                                         : 1.f;
    if (std::abs(m.y) > WalkingInput || std::abs(m.x) > WalkingInput) {
        const float pitch = minMovePitch + length * factor * (maxMovePitch - minMovePitch) / TurningOnTheSpotFactor;
        Schedule(FootStepsClip, pitch);
    } else if (animationController && animationController->IsLive()) {
        Schedule(IdleClip, IdlePitch);
    }
}

void MechController::Schedule(const AudioClipPtr& clip, float pitch) const {
    if (!EngineAudioSource) return;
    AudioSource& source = *EngineAudioSource;
    source.SetClip(clip);
    source.Pitch = pitch;
    // The pause between two plays grows with the pitch, as the step of a heavier stride does.
    if (!source.IsPlaying()) source.PlayScheduled(AudioSystem::Clock() + pitch);
}

void MechController::PlaySpecialSound(const AudioClipPtr& clip) {
    if (!EngineAudioSource || !clip) return;
    EngineAudioSource->SetClip(clip);
    EngineAudioSource->Pitch = 1;
    EngineAudioSource->Play();
    timerForSpecialSound = clip->Length();
}

void MechBigfootController::Init(Game::DrivableVehicle& drivableVehicle) {
    MechController::Init(drivableVehicle);
    MechControlPanel::Instance()->EnableToSideRotationButtons();
}

void MechBigfootController::Footsteps() {
    if ((inputs.right90 || inputs.left90) && timerForSpecialSound <= 0) PlaySpecialSound(toSideRotation);
    if (inputs.move.y <= turnBackInputValue && timerForSpecialSound <= 0) PlaySpecialSound(toBackRotation);
    MechController::Footsteps();
}

void MechSpiderController::Init(Game::DrivableVehicle& drivableVehicle) {
    MechController::Init(drivableVehicle);
    cameraTransform = &CameraManager::Instance()->RenderCamera->Object();
    targetRotation = drivableVehicle.Object().Rotation();
}

void MechSpiderController::OnPhysicsStep() {
    MechController::OnPhysicsStep();
    if (IsInitialized) CastSurfaceRay();
}

void MechSpiderController::CastSurfaceRay() {
    const SceneObject& body = DrivableVehicle->Object();
    const auto hit = Physics::Raycast(body.Position(), -body.Up(), RayDistance, GroundMask);
    targetRotation = hit ? FromToRotation(body.Up(), hit->Normal) * body.Rotation() : Quat{};
}

void MechSpiderController::OnFrame() {
    if (!IsInitialized) return;
    SceneObject& body = DrivableVehicle->Object();
    body.SetRotation(Slerp(body.Rotation(), targetRotation, Clamp01(Time::Delta() * SurfaceEaseRate)));
    if (drivableMech->rotatedPart && cameraTransform) {
        drivableMech->rotatedPart->LookAt(cameraTransform->Position() + cameraTransform->Forward() * CameraOffset);
    }
}

}
