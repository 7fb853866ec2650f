/*
 * Implements the parts that make up a cutscene's frames: holding the camera, walking, teleporting
 * or reviving the player, and colouring the panel. StartScene sets a part going, a routine or a
 * per-frame method carries it on, and EndScene(true) reports that it is done. Ending may start the
 * next frame at once, so what a part borrows (camera mode, player control, agent) changes hands in
 * a fixed order around the base EndScene.
 */
#include "game/missions/cutscenes/CutsceneParts.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/cutscenes/CutscenePanel.h"
#include "game/world/metro/MetroManager.h"

namespace Game {

namespace {

constexpr float Negligible = 0.00001f;

// Below the threshold there is no direction, which avoids dividing by almost nothing: (3, 0, 4)
// gives (0.6, 0, 0.8), and zero stays zero.
Vec3 UnitOrZero(Vec3 v) {
    return Length(v) < Negligible ? Vec3{} : v / Length(v);
}

Ref<Player> CurrentPlayer() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->Player() : nullptr;
}

}

void CustscenCameraControl::StartScene() {
    IsPlaying = true;
    CameraManager& camera = *CameraManager::Instance();
    const Ref<Player> player = CurrentPlayer();
    mode = PoolManager::Instance()->GetFromPool(CameraMode).Get<Game::CameraMode>();
    camera.SetMode(mode, false);
    if (player) camera.SetCameraTarget(player->Object());
    PlaceCamera();

    // Settled at the start and used by EndScene. If the next frame has a camera part, the camera
    // is left to it; otherwise, or after the last frame, it goes back to ActivateModeOnStart.
    const CutsceneManager::Frame* next = mainManager ? mainManager->NextFrame() : nullptr;
    restoreOnEnd = !next || std::ranges::none_of(next->Scenes, [](const Ref<Cutscene>& part) {
        return part && part.As<CustscenCameraControl>();
    });
}

void CustscenCameraControl::PlaceCamera() const {
    if (CameraPosition) CameraManager::Instance()->RenderCamera->Object().SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::OnLateFrame() {
    if (IsPlaying) PlaceCamera();
}

void CustscenCameraControl::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    CameraManager& camera = *CameraManager::Instance();
    // Off the camera before it goes back, so that the manager never steps a pooled mode.
    if (restoreOnEnd || !mainManager || !mainManager->Inited()) camera.SetMode(camera.ActivateModeOnStart, false);
    // Clearing the reference afterwards keeps a second EndScene from returning the same mode to
    // the pool twice.
    if (mode) PoolManager::Instance()->ReturnToPool(mode->Object());
    mode = nullptr;
}

void CutscenePlayerMoveToPoint::StartScene() {
    IsPlaying = true;
    velocityFilter = InputFilter(10, 1);
    player = CurrentPlayer();
    playerTransform = player ? Ref<SceneObject>(player->Object()) : nullptr;
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->StopAll();
    walking = Start(Walk());
}

Routine CutscenePlayerMoveToPoint::Walk() {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    while (interactions.inVehicle || PlayerManager::Instance()->IsGettingInOrOut()) co_await Seconds(RetryDelay);
    if (!player) {
        EndScene(true);
        co_return;
    }
    // The navigation agent takes over from the player's own component only now; OnFrame moves him
    // only while the agent is enabled.
    player->SetEnabled(false);
    if (player->agent) player->agent->SetEnabled(true);

    while (true) {
        // Checked four times a second, so he can come somewhat closer than DistanceToPoint before
        // the part ends. A player who is gone ends it too.
        if (!player || !IsPlaying || Distance(player->Object().Position(), EndPosition->Position()) <= DistanceToPoint) {
            EndScene(true);
            co_return;
        }
        if (player->agent && player->agent->IsEnabled()) player->agent->SetDestination(EndPosition->Position());
        if (MetroManager::InstanceExists()) {
            if (const Ref<Metro> station = MetroManager::Instance()->CurrentMetro) station->RemoveObstructive();
        }
        co_await Seconds(RetryDelay);
    }
}

void CutscenePlayerMoveToPoint::OnFrame() {
    if (!IsPlaying || !player || !player->agent || !player->agent->IsEnabled()) return;
    const Vec3 from = player->Object().Position();
    const Vec3 toward = UnitOrZero(player->agent->SteeringTarget() - from);
    velocityFilter.AddSample({toward.x, toward.z});
    const Vec2 smooth = velocityFilter.GetValue();
    // Height is dropped and the smoothed direction brought back to full length, or smoothing would
    // slow him: (0.3, 0.4) becomes (0.6, 0, 0.8) before MoveSpeed scales it.
    const Vec3 direction = UnitOrZero({smooth.x, 0, smooth.y});

    CharacterController::Input command;
    command.camMove = direction * MoveSpeed;
    command.lookPos = EndPosition->Position() + Axis::Up;
    AnimationController& controller = *PlayerManager::Instance()->AnimationController;
    // Nothing here would climb down again: one caught by a wall on his way is walked on from the ground.
    controller.LetGoOfTheWall();
    controller.Move(command);
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    // Stopping the walk first: ending the part may start the next frame, which may walk again.
    walking.Stop();
    if (player) {
        // Undone before the base call: a walk started by the next frame needs the agent on and the
        // player's component off, and this would reverse both.
        if (player->agent) player->agent->SetEnabled(false);
        player->SetEnabled(true);
    }
    Cutscene::EndScene(isCheck);
}

void CutscenePlayerTeleport::StartScene() {
    IsPlaying = true;
    teleporting = Start(Teleport());
}

Routine CutscenePlayerTeleport::Teleport() {
    if (DelayedLaunch > 0) co_await Seconds(DelayedLaunch);
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(teleportPosition.Position,
                                                                    teleportPosition.Rotation);
    co_await Seconds(Settle);
    EndScene(true);
}

void CutscenePlayerTeleport::EndScene(bool isCheck) {
    // Without this, a part ended during its delay would still move the player afterwards.
    teleporting.Stop();
    Cutscene::EndScene(isCheck);
}

void CutsceneResurrection::StartScene() {
    if (const Ref<Player> player = CurrentPlayer()) player->Resurrect();
    EndScene(true);
}

void AnimatePanel::StartScene() {
    image = CutscenePanel::Instance()->Object().Get<Image>();
    timer = 0;
    CurrentColor = StartColor;
    IsPlaying = true;
}

void AnimatePanel::OnFrame() {
    if (!IsPlaying) return;
    if (timer > TimeOut) EndScene(true);
    timer += Time::Delta();
    // The share of the remaining way taken this frame grows with the time run: at 0.5 s, with a
    // delta of 0.02 and Speed 1, it is 0.01. So the colour nears EndColor without a fixed arrival.
    const float t = Clamp01(Time::Delta() * timer * Speed);
    CurrentColor = Lerp(CurrentColor, EndColor, t);
    if (image) image->Tint = CurrentColor;
}

void AnimatePanel::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    if (image) image->Tint = Color{0, 0, 0, 0};
}

}
