/*
 * Keeps a vehicle's health and turns its loss into smoke, fire and a wreck. OnHit applies the
 * damage, shares it with a partner and updates the smoke; the critical state starts a fire that
 * keeps hitting the vehicle through OnHit. Death kills the driver, puts a wreck and a blast in the
 * vehicle's place and returns the vehicle to its pool, where Revive makes it whole for its next
 * use. The order of those last steps matters, since the driver, the player and the smoke may all
 * hang under the root that goes.
 */
#include "game/vehicles/VehicleStatus.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/camera/collision/CollisionMarkers.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/effects/HitEffects.h"
#include "game/combat/explosions/Explosion.h"
#include "game/core/pool/PoolManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleController.h"

namespace Game {
namespace {

using SmokeState = VehicleStatus::SmokeState;

constexpr float DeadVelocity = 250000;  ///< Newtons, and newton metres, on the wreck.
constexpr float CorpseVelocityPower = 10;
constexpr float FireDamage = 10;  ///< Per second.

/// Each state holds above its share of health.
constexpr std::pair<float, SmokeState> SmokeRates[] = {
    {0.7f, SmokeState::None}, {0.5f, SmokeState::Low}, {0.2f, SmokeState::Medium}, {0, SmokeState::Critical}};

Player& ThePlayer() {
    return *PlayerInteractionsManager::Instance()->Player();
}

// A hit may have no owner, as fire has none; null simply compares as somebody else.
bool IsThePlayer(Ref<HitEntity> entity) {
    return entity == &ThePlayer();
}

void ThrowOutCorpse(Player& player, const SceneObject& vehicle) {
    // Taken out of the vehicle's hierarchy first, so that the player does not go into the pool
    // with it, then moved one unit to its left.
    player.Object().SetParent(nullptr);
    player.Object().Translate(-vehicle.Right(), Space::World);
    player.Die();
    // Looked up only after Die, which is what may leave a ragdoll. Each bone gets a force of 10 to
    // the vehicle's left.
    if (!player.IsTransformer && player.CurrentRagdoll()) {
        for (const auto& bone : player.CurrentRagdoll()->GetAllInChildren<RigidBody>()) {
            bone->AddForce(vehicle.Right() * -CorpseVelocityPower);
        }
    }
    PlayerInteractionsManager::Instance()->ResetGetInOutButtons();
}

}

void VehicleStatus::OnActivated() {
    if (!rootDrivableVehicle) {
        rootDrivableVehicle = Object().GetInParents<DrivableVehicle>();
        rootObject = rootDrivableVehicle->Object();
    }
    // Hooked to the return, not to the next activation, so a vehicle already lies repaired in the
    // pool.
    PoolManager::Instance()->AddBeforeReturnEvent(rootObject, {this, &VehicleStatus::Revive});
}

void VehicleStatus::OnStarted() {
    Initialization(false);
}

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) UpdateSmokeState();
    if (!MainCollider) MainCollider = Object().Get<Collider>();
}

void VehicleStatus::Revive(SceneObject&) {
    Dead = burned = false;
    Health.Setup();
    EntityManager::Instance()->Register(*this);
    // Must follow the health setup, because the smoke state is worked out from the current health.
    UpdateSmokeState();
}

// Rounded to tenths, which shifts the smoke limits: 340 of 500 is 0.68, becomes 0.7, is not above
// the 0.7 row and so gives Low.
float VehicleStatus::HealthProcent() const {
    return static_cast<float>(RoundToInt(Health.Current / Health.Max * 10)) / 10;
}

Ref<HitEntity> VehicleStatus::GetVehicleDriver() const {
    return rootDrivableVehicle->CurrentDriver;
}

// Both tests are needed: the last vehicle may be one that the player has already left.
bool VehicleStatus::IsPlayersVehicle() const {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    return interactions.inVehicle && interactions.LastDrivableVehicle == rootDrivableVehicle;
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // Asked before the hit, because a fatal one can take the player out of the vehicle, and the
    // answer would change.
    const bool isPlayers = IsPlayersVehicle();
    // The partner may have been hurt or healed since, through its own hit box.
    if (HealthPartner) Health.Set(HealthPartner->Health.Current);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Only the difference is passed on. With the partner at 80, this health is set to 80, a hit
    // leaves 65, and the partner changes by -15.
    if (HealthPartner) HealthPartner->Health.Change(Health.Current - HealthPartner->Health.Current);
    // In the transformer's case the damage counts, but smoke, fire and the faction's anger are
    // left out.
    if (isPlayers && ThePlayer().IsTransformer) return;

    UpdateSmokeState();
    // Reached on every hit in the critical state; the burned flag in IgniteCar lets just one fire
    // start.
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
    if (!isPlayers && IsThePlayer(owner) && GetVehicleDriver())
        FactionsManager::Instance()->PlayerAttackHuman(*GetVehicleDriver());
}

void VehicleStatus::SpecifficEffect(Vec3 hitPos) {
    if (const Ref<SparksHitEffect> sparks = SparksHitEffect::Instance()) sparks->Emit(hitPos);
}

void VehicleStatus::UpdateSmokeState() {
    // Without a smoke point the state is not updated, so damage cannot bring it to Critical here.
    if (!SmokePoint) return;
    const auto rate = std::ranges::find_if(SmokeRates, [&](const auto& row) { return row.first < HealthProcent(); });
    // A share that rounds to 0 is above no row and leaves the state as it was. An unchanged state
    // keeps its running smoke instead of starting it afresh.
    if (rate == std::end(SmokeRates) || rate->second == currentSmokeState) return;

    currentSmokeState = rate->second;
    RemoveSmoke();
    const auto smoke = std::ranges::find(CarSmokes, currentSmokeState, &Smoke::SmokeState);
    // A state with no entry in CarSmokes shows nothing, and the old smoke is already gone by now.
    if (smoke == CarSmokes.end()) return;
    currentSmoke = PoolManager::Instance()->GetFromPool(smoke->SmokeParticle);
    currentSmoke->SetParent(SmokePoint, Keep::Local);
    currentSmokeParticleSystems = currentSmoke->GetAllInChildren<ParticleSystem>();
    for (const auto& particles : currentSmokeParticleSystems) particles->Play();
}

void VehicleStatus::RemoveSmoke() {
    // Both members are emptied as they are read, so the same smoke is not handed back twice.
    PoolManager::Instance()->ReturnToPool(std::exchange(currentSmoke, nullptr));
    for (const auto& particles : std::exchange(currentSmokeParticleSystems, {})) particles->Stop();
}

void VehicleStatus::IgniteCar() {
    // Activity is tested first, so an inactive vehicle is not marked as burning without a routine
    // to burn it.
    if (!Object().IsActive() || std::exchange(burned, true)) return;
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->DisableEngine();
    Start(Burn());
}

// The first hit lands at once, the next a second later. If nothing lessens the damage, 35 health
// goes 25, 15, 5 and is used up by the fourth hit, after three seconds. The loop has no end of its
// own; Repair stops it.
Routine VehicleStatus::Burn() {
    while (true) {
        OnHit(DamageType::Instant, nullptr, FireDamage, Object().Position(), Object().Up());
        co_await Seconds(1);
    }
}

void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    // Any repair puts the fire out, however small. If the state is still critical, the next hit
    // lights it again, since the flag is now clear.
    if (!std::exchange(burned, false)) return;
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->EnableEngine();
    StopAllRoutines();
}

// Each call adds a fresh set of markers, to this object and to each additional collider, and they
// stay until the vehicle goes back to the pool.
void VehicleStatus::SetCameraIgnoreCollision() {
    ignoreCollisionsInstance.push_back(Object().Add<IgnoreCollision>());
    for (const Ref<Collider>& collider : AdditionalColliders) {
        ignoreCollisionsInstance.push_back(collider->Object().Add<IgnoreCollision>());
    }
    PoolManager::Instance()->AddBeforeReturnEvent(rootObject,
                                                  {this, [this](SceneObject&) { RemoveCameraIgnoreCollision(); }});
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const Ref<IgnoreCollision>& marker : std::exchange(ignoreCollisionsInstance, {})) marker->Destroy();
}

void VehicleStatus::OnDie() {
    if (IsPlayersVehicle() && ThePlayer().IsTransformer && HelpfullAdsManager::HasInstance()) {
        // Death waits for the answer: the vehicle goes on existing with its health spent, and
        // OnDieAction gets true if it is to be spared.
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Heal, {this, &VehicleStatus::OnDieAction});
    } else {
        OnDieAction(false);
    }
}

void VehicleStatus::OnDieAction(bool notDie) {
    if (notDie) return;
    // Comes before the wreck and the removal, while the driver is still attached to the vehicle
    // and can be found.
    KillDriver();
    HitEntity::OnDie();
    // A vehicle that lacks either template dies in place and is not taken away.
    if (!DestroyReplace || !Explosion) return;

    // The blast is given the wreck, so the wreck must exist first. Both are placed from the root,
    // which must not be returned before them.
    SceneObject& wreck = ThrowWreck();
    SceneObject& blast = PoolManager::Instance()->GetFromPool(Explosion, rootObject->Position());
    blast.Get<Game::Explosion>()->Init(LastHitOwner, {wreck, Object()});
    RemoveVehicle();
}

void VehicleStatus::KillDriver() {
    const Ref<HitEntity> driver = GetVehicleDriver();
    if (!driver) return;
    // Set ahead of Die, so the driver's own death handling already knows who is to blame. An empty
    // vehicle never gets this far, and its loss is no crime.
    driver->LastHitOwner = LastHitOwner;
    if (IsThePlayer(LastHitOwner)) FactionsManager::Instance()->CommitedACrime();
    driver->Die(LastHitOwner);
}

SceneObject& VehicleStatus::ThrowWreck() {
    PoolManager& pool = *PoolManager::Instance();
    SceneObject& wreck =
        pool.GetFromPool(DestroyReplace, rootObject->Position() + DestroyOffset, rootObject->Rotation());
    if (const Ref<RigidBody> body = wreck.Get<RigidBody>()) {
        const auto twist = [] { return Random::Range(-DeadVelocity, DeadVelocity); };
        // Mostly upwards: a hit of 100 along a unit vector adds just 100 newtons to the 250000 of
        // lift.
        body->AddForce(Axis::Up * DeadVelocity + LastHitVector * LastDamage);
        body->AddTorque({twist(), twist(), twist()});
    }
    // A DestroyedCar looks after its own delayed return; other wrecks are left to the pool with
    // the same delay.
    if (const Ref<DestroyedCar> car = wreck.Get<DestroyedCar>()) {
        car->Init();
        car->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool.ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
    return wreck;
}

void VehicleStatus::RemoveVehicle() {
    Player& player = ThePlayer();
    // Remembered now, because leaving the vehicle below may detach the player, who must still be
    // thrown out.
    const bool playerAboard = player.Object().IsUnder(*rootObject);
    // A player whom the wreck has not killed yet still has the hips in the interior that is about to go.
    if (playerAboard && IsPlayersVehicle()) PlayerInteractionsManager::Instance()->InstantExitVehicle();
    rootDrivableVehicle->GetOut();
    rootDrivableVehicle->DeInit();
    // The smoke hangs under the vehicle and has its own pool, so it is taken off before the root
    // goes.
    RemoveSmoke();
    if (playerAboard) ThrowOutCorpse(player, *rootObject);
    // Has to be last: the return runs Revive, which wipes the dead state and refills the health.
    PoolManager::Instance()->ReturnToPool(rootObject);
}

}
