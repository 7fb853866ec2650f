/*
 * Keeps track of which body the player has now and exchanges it for another and back. The hero is
 * found once and remembered for good, while a substitute lives from `SwitchPlayer` until the next
 * exchange. Both directions run the same course: `RetireBody` clears the old body away and returns
 * its place, `TakeOver` redirects the current references, and `Present` wires the new body to
 * managers, interface and camera. The sight and target queries read those current references.
 */
#include "game/characters/player/PlayerManager.h"

#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerSetuper.h"
#include "game/characters/player/PlayerSetuperHelper.h"
#include "game/characters/player/StuffHelper.h"
#include "game/characters/powers/SuperKick.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game {

void PlayerManager::OnCreated() {
    instance = this;
    SetDefualtPlayer();
}

void PlayerManager::SetDefualtPlayer() {
    defaultHelper = Scenes::Find<Game::Player>()->Object().Get<PlayerSetuperHelper>();
    TakeOver(*defaultHelper);
    // The hero's references are copies of the current ones, so `TakeOver` has to come first.
    DefaulPlayer = Player;
    DefaultWeaponController = WeaponController;
    DefaulAnimationController = AnimationController;
    DefaultStuffHelper = CurrentStuffHelper;

    // Instantiates from the `Ragdoll` of the current player, which is the hero at this point. The
    // hero's ragdoll is remembered apart, because `RetireBody` clears the shared reference.
    defaultRagdollInstance = PlayerRagdoll();
    DefaultRagdollStuffHelper = defaultRagdollInstance->Get<StuffHelper>();
    DefaultRagdollStuffHelper->DefaultClotheses = DefaultStuffHelper->DefaultClotheses;

    defaultHelper->Initializer->Initialaize();
    defaulCameraMode = CameraManager::Instance()->ActivateModeOnStart;
}

PlayerSetuperHelper& PlayerManager::GetDefaultHelper() {
    // Lets a caller ask for the hero before `OnCreated` has run.
    if (!defaultHelper) SetDefualtPlayer();
    return *defaultHelper;
}

// Made on first demand and kept hidden, one for each body: a retired body leaves the reference
// empty, and the next call builds from the new player's template.
SceneObject& PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) {
        playerRagdollInstance = Player->Ragdoll.Instantiate();
        playerRagdollInstance->SetActive(false);
    }
    return *playerRagdollInstance;
}

Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    // The vehicle is asked first, then the ragdoll. A ragdoll without a `RagdollStatus` falls
    // through to the body.
    if (const auto interactions = PlayerInteractionsManager::Instance(); interactions && interactions->inVehicle) {
        return interactions->LastDrivableVehicle->CurrentDriver;
    }
    const Ref<SceneObject> ragdoll = Player->CurrentRagdoll();
    if (const Ref<RagdollStatus> status = ragdoll ? ragdoll->GetInChildren<RagdollStatus>() : nullptr) return status;
    return Player;
}

bool PlayerManager::IsGettingInOrOut() const {
    return AnimationController->IsGettingInOrOut();
}

bool PlayerManager::WeaponIsRecharging() const {
    // Without a ranged weapon in hand the cast gives none, and the answer is false.
    const Ref<RangedWeapon> firearm = Player->CurrentWeapon().As<RangedWeapon>();
    return firearm && firearm->IsRecharging;
}

bool PlayerManager::OnPlayerSignline(const SceneObject& target) const {
    return !Physics::Linecast(Player->Object().Position(), target.Position(), PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& entity, float maxDistance) const {
    const Vec3 from = Player->Object().Position() + Player->NPCShootVectorOffset();
    const Vec3 to = entity.Object().Position() + entity.NPCShootVectorOffset();
    // The ray ends at the nearer of target and limit. With a limit of 50, a target at 20 is
    // checked over 20, so a wall behind it does not matter; a target at 80 is checked over the
    // first 50.
    return !Physics::Raycast(from, to - from, std::min(Distance(from, to), maxDistance), PlayerSignlineMask);
}

void PlayerManager::SwitchPlayer(const Template& newPlayerPrefab) {
    const Pose place = RetireBody();
    auto& body = *newPlayerPrefab.Instantiate(place.Position, place.Rotation).Get<PlayerSetuperHelper>();
    TakeOver(body);
    PlayerRagdoll();

    CameraManager& camera = *CameraManager::Instance();
    const bool sameKind = camera.ActivateModeOnStart->Type() == body.CameraModeType;
    Present(body, sameKind ? camera.ActivateModeOnStart : camera.GetCameraModeByType(body.CameraModeType));
}

void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer()) return;
    const Pose place = RetireBody();
    defaultHelper->Object().SetPositionAndRotation(place.Position, place.Rotation);
    defaultHelper->Object().SetActive(true);
    TakeOver(*defaultHelper);
    // `RetireBody` has emptied this reference. Without the old ragdoll put back, `PlayerRagdoll`
    // would make the hero a second one.
    playerRagdollInstance = defaultRagdollInstance;
    Present(*defaultHelper, defaulCameraMode);
}

Pose PlayerManager::RetireBody() {
    if (Player->IsTransformer && Player->Transformer && Player->Transformer->currentForm == TransformerForm::Car)
        Player->Transformer->ResetToRobotForm();
    // Vehicle and ragdoll are left before the pose is read below, so that the next body appears
    // where this one ends up standing.
    if (PlayerInteractionsManager::Instance()->inVehicle) PlayerInteractionsManager::Instance()->InstantExitVehicle();
    Player->ResetRagdoll();
    Player->ClearCurrentRagdoll();
    // Nothing may be left running that the hero would come back into: a flight, a vault, a rope.
    Player->ResetMoveState();
    AnimationController->Reset();
    Player->ResetRotation();

    // The muzzle effects hang on the last weapon fired, and a loaded cartridge would go with the body.
    if (const Ref<WeaponManager> shots = WeaponManager::Instance()) shots->ResetShootSFX();
    if (WeaponController) WeaponController->ActivateFists();

    const Pose place = Player->Object().WorldPose();
    Player->Object().SetActive(false);
    // A substitute is destroyed with its ragdoll. The hero is merely switched off, since
    // `ResetPlayer` brings the same object back.
    if (!IsOriginalPlayer()) {
        Player->Object().Destroy();
        playerRagdollInstance->Destroy();
    }
    playerRagdollInstance = nullptr;
    return place;
}

void PlayerManager::TakeOver(PlayerSetuperHelper& body) {
    Player = body.PlayerScript;
    WeaponController = body.WeaponController;
    AnimationController = body.AnimationController;
    CurrentStuffHelper = body.Object().Get<StuffHelper>();
}

void PlayerManager::Present(PlayerSetuperHelper& body, Ref<CameraMode> cameraMode) {
    // Bars and buttons are handed over before `Initialaize`, so the body's parts start with them
    // in place.
    PlayerSetuper::SetUpManagers(body);
    PlayerSetuper::SetUpUI(body, *defaultHelper);
    body.Initializer->Initialaize();

    cameraMode->TargetSize = body.Size;
    CameraManager::Instance()->ActivateModeOnStart = cameraMode;
    CameraCollision::Instance()->SetCollisionConfig(body.CollisionConfigName);
    CameraManager::Instance()->ResetCameraMode();
    if (GameEventManager::HasInstance()) GameEventManager::Instance()->RefreshQwestArrow();
    // This is the hero's kick even when a substitute is presented. The hero is inactive then,
    // hence the search among inactive objects.
    if (const auto kick = defaultHelper->Object().GetInChildren<SuperKick>(Inactive::Include)) kick->Reset();
}

}
