/*
 * Carries the player through hard landings, ragdolls, changes of health, death and revival. A
 * landing arrives through the motor's callback and goes either to a handler that hurts the body or
 * to one that sets off an explosion. Death passes from `OnDie` to `OnDieAction`, which sets `Dead`
 * and hands over to the vehicle side or the on-foot side. `Resurrect` is the way back: it drops
 * the ragdoll, then restores body, stats, animator, view and controls.
 */
#include "engine/animation/Animator.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/powers/Rope.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/characters/sensors/CharacterSensor.h"
#include "game/characters/sensors/SurfaceSensor.h"
#include "game/combat/explosions/Explosion.h"
#include "game/core/GameManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/input/Controls.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/transformer/Transformer.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

constexpr float FallVelocityTreshhold = 10;
constexpr float StandardMass = 75;  ///< Heavier bodies fall harder.
// The drop onto the ground when a scene begins is no landing worth showing.
constexpr float QuietStart = 5;
constexpr float QuietSuperheroStart = 2;

void DipCamera(float impactSpeed) {
    Fall& dip = EffectManager::Instance()->Create<Fall>();
    dip.ImpactVelocity = impactSpeed;
    dip.Play();
}

}

// The handler is picked when this runs. A later change of `UseSuperheroLandings` does not reach
// the callback until this is called again.
void Player::UpdateOnFallImpact() {
    animController->OnFallImpactCallback = {
        this, animController->UseSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact};
}

void Player::OnFallImpact(Vec3 velocityVector) {
    const float speed = std::abs(velocityVector.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        // Damage grows with the square of the excess over the threshold: a vertical speed of 16
        // with a mass of 75 gives 6 * 6 * 75 / 75 = 36, and a mass of 150 gives 72. Sideways speed
        // does not count.
        const float damage = Square(speed - FallVelocityTreshhold) * rigidbody->Mass() / StandardMass;
        // The hit comes before the ragdoll because it may kill: `Dead` is read afterwards, and
        // just a survivor is knocked down from here.
        OnHit(DamageType::Collision, nullptr, damage, Object().Position(), Object().Up());
        if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
    }
    // Stands outside the damage test, so soft landings and those in water dip the camera too.
    if (Time::SinceSceneLoad() > QuietStart) DipCamera(speed);
}

void Player::OnFallImpactSuperhero(Vec3 velocityVector) {
    // The threshold is held against the weighted velocity, not the real one.
    const float speed = Length(velocityVector * TriggerSpeedMults);
    if (Time::SinceSceneLoad() < QuietSuperheroStart || speed < TriggerSpeed || IsInWater) return;
    DipCamera(speed);
    SuperheroLandingEvent();
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!LandingExplosionPrefab || !UseSuperLandingExplosion) return;
    const Vec3 ground = WithY(Object().Position(), animController->SurfaceSensor->CurrGroundSurfaceHeight());
    Detonate(LandingExplosionPrefab, ground + LandingExplosionOffset);
}

void Player::Detonate(const Template& explosion, Vec3 position) {
    PoolManager::Instance()->GetFromPool(explosion, position).Get<Explosion>()->Init(this, {Object()});
}

void Player::OnContact(const Contact& contact) {
    const int layer = contact.Other->Object().Layer();
    if (layer == LayerNamed("SmallDynamic") || IsSwiming) return;
    if (animController->UseSuperheroLandings && layer != LayerNamed("BigDynamic")) return;
    Human::OnContact(contact);
}

void Player::OnCollisionSpecific(const Contact& contact) {
    if (!IsTransformer && animController->NeedCollisionCheckInCurrentState()) Human::OnCollisionSpecific(contact);
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

void Player::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    SetSprintShake(false);
    if (!animController->KeepFlyingAfterRagdoll) ResetMoveState();
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

Ref<RagdollWakeUper> Player::CurrentWakeUper() const {
    return CurrentRagdoll() ? CurrentRagdoll()->GetInChildren<Game::RagdollWakeUper>() : nullptr;
}

void Player::ResetRagdoll() {
    if (const auto wakeUper = CurrentWakeUper()) wakeUper->DeInitRagdoll(Dead, false, true);
}

void Player::BakeRootModelOnPose(const SceneObject& newPose) {
    CopyTransformRecurse(newPose, *rootModel);
}

void Player::AddHealth(float amount) {
    // Body, driver status and ragdoll each hold a health of their own. The same amount goes to
    // each one present, so that they do not drift apart when the player changes from one to
    // another.
    Health.Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health.Change(amount);
    if (const auto wakeUper = CurrentWakeUper()) wakeUper->Object().Get<RagdollStatus>()->Health.Change(amount);
}

void Player::OnDie() {
    // A second death while already dead does nothing; `Resurrect` clears the flag.
    if (!Dead) OnDieAction(false);
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // Set first, this keeps the player's death out of the kill records.
    Dead = true;
    // In a vehicle `DieInCar` takes the place of both the base class's death and the notice to the
    // die manager.
    if (PlayerInteractionsManager::Instance()->inVehicle) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        Human::OnDie();
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    if (IsTransformer && Transformer) Transformer->DeInit();
}

void Player::OnDieSpecific() {
    if (!CurrentRagdoll()) {
        // The first argument makes a ragdoll that cannot wake up. A player who already lies as a
        // ragdoll keeps it, and its wake-uper is shut down as dead instead.
        ReplaceOnRagdoll(false, IsSwiming);
    } else if (const auto wakeUper = CurrentWakeUper()) {
        wakeUper->DeInitRagdoll(true, false);
    }
}

void Player::LostCurrentWeapon() {
    GameManager::DebugLog("Need implement this function in weapon controlle");
}

void Player::Resurrect() {
    HitEntity::Resurrect();
    ClearCurrentRagdoll();
    // Ends the routines left from the former life before the state below is rebuilt, so that none
    // of them writes over it.
    StopAllRoutines();
    MoveToCar = false;
    RestoreBody();

    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();

    animController->MainAnimator->SetEnabled(true);
    animController->MainAnimator->Rebind();
    animController->SetEnabled(true);
    if (animController->Rope) animController->Rope->Disable();
    animController->Reset();
    animController->ClimbEnd();
    RestoreView();
    if (TrafficManager::HasInstance()) TrafficManager::Instance()->ResetTransformersSpawnTime();

    ResetMoveState();
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    animController->SurfaceSensor->Reset();
    animController->ResetCollisionNormal();
    if (!IsTransformer) return;
    if (Transformer) Transformer->Init(TransformerForm::Robot);
    animController->ExitAnimEnd();
}

void Player::RestoreBody() {
    Object().SetActive(true);
    Object().SetParent(nullptr);
    collider->SetEnabled(true);
    CharacterSensor->Object().SetActive(true);
    // The body is given back to the physics and loses its old speed, or it would start its new
    // life still moving.
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity({});
    dontGoThroughThings->SetEnabled(true);
    SetEnabled(true);
}

void Player::RestoreView() {
    CameraManager& camera = *CameraManager::Instance();
    camera.SetCameraTarget(Object());
    camera.ResetCameraMode();
    // `PlayerManager` changes `ActivateModeOnStart` along with the body, so this reaches the mode
    // that belongs to the present one.
    camera.ActivateModeOnStart->SetCameraConfigMode("Default");
    camera.GetCurrentCameraMode()->Reset();
    MiniMap::Instance()->SetTarget(Object());
}

}
