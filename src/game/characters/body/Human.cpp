/*
 * Runs the life of a humanoid body: set-up, damage from hits, water and collisions, knock-downs,
 * death with its pickups, swimming and footsteps. Contacts, drowning and other hits all go through
 * OnHit, while hard contacts and high speed also lead to ReplaceOnRagdoll. The physics step drives
 * the slow speed check and refreshes IsInWater, which decides how contacts, footsteps and death
 * are handled. It needs animController, so activation looks that up if it is still empty.
 */
#include "game/characters/body/Human.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/sensors/SurfaceSensor.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "game/progression/pickups/PickUpManager.h"

namespace Game {
namespace {

constexpr int WakeUpersKeptReady = 2;
constexpr float AlarmShoutRange = 20;
constexpr float OnBackCollisionRelativeForceCouter = 2;
constexpr float OnBigDynamicCollisionForceCounter = 3;
constexpr float MinPlayerHealthToHealthPack = 50;
constexpr float MinVelocityToFall = 22;
constexpr float CheckSpeedTime = 2;  ///< Seconds of grace after activation.

void Count(int& sources, bool add) {
    // The floor of zero keeps an unmatched release from cancelling a later source: at 0 a release
    // stays at 0, and the next add gives 1.
    sources = std::max(0, sources + (add ? 1 : -1));
}

}

void Human::OnCreated() {
    if (RagdollWakeUper) PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper, WakeUpersKeptReady);
}

void Human::OnActivated() {
    // Measuring starts afresh here, so that a body moved while it was switched off is not taken
    // for one that falls.
    speedGauge.Restart(Object().Position(), CheckSpeedTime);
    if (!animController) animController = Object().Get<AnimationController>();
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (!rootModel) {
        for (const Ref<Animator>& animator : Object().GetAllInChildren<Animator>()) {
            // The body's own animator is skipped, since the model is a child. With several
            // children that have one, the last found is kept.
            if (&animator->Object() != &Object()) rootModel = animator->Object();
        }
    }
    InitializationWithoutHPAndAnimator();
    if (!AudioSource) AudioSource = Object().GetOrAdd<Engine::AudioSource>();
}

void Human::InitializationWithoutHPAndAnimator() {
    weaponController = Object().Get<WeaponController>();
    animController = Object().Get<AnimationController>();
}

void Human::Init() {
    Health.Setup();
    Dead = false;
    KilledByAbillity = WeaponNameList::None;
    // Listeners from an earlier life must not hear of the next death.
    DiedEventClear();
    EntityManager::Instance()->Register(*this);
}

void Human::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    IsInWater = animController->SurfaceSensor->InWater();
    if (DestroyRagdollTime != 0 && Time::Now() >= DestroyRagdollTime) ClearCurrentRagdoll();
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                  float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Damage without an owner, such as drowning, alarms nobody.
    if (owner) EntityManager::Instance()->OverallAlarm(owner, this, Object().Position(), AlarmShoutRange);
}

void Human::OnDie() {
    HitEntity::OnDie();
    // A body already under the pool has been returned, so a further death neither drops pickups
    // nor returns it twice.
    if (Object().GetInParents<PoolManager>()) return;
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // A body that dies while knocked down keeps the ragdoll it has. The ragdoll comes before the
    // return to the pool because it takes its parent and pose from the body.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    PoolManager::Instance()->ReturnToPool(Object());
}

void Human::DropPickup() {
    PickUpManager& pickUps = *PickUpManager::Instance();
    const Vec3 ahead = Object().Position() + Object().Forward();
    pickUps.GenerateMoneyOnPoint(Object().Position() - Object().Forward());
    // Health goes before ammunition: with the player at 50 or less a health pack drops, even if
    // the dead body held a ranged weapon. Money drops in either case.
    if (PlayerManager::Instance()->Player->Health.Current <= MinPlayerHealthToHealthPack) {
        pickUps.GenerateHealthPackOnPoint(ahead, PickUpManager::HealthPackType::Random);
    } else if (GetWeaponType() == WeaponArchetype::Ranged) {
        pickUps.GenerateBulletsOnPoint(ahead, CurrentWeapon()->AmmoType);
    }
}

void Human::Drowning(float /*waterHight*/, float drowningDamageMult) {
    // Damage is spread over time: at a multiplier of 1, the default 10 per second takes 0.2 in a
    // step of 0.02 s.
    if (!Dead) OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * Time::Delta(), {}, {});
}

void Human::OnContact(const Contact& contact) {
    // This leaves before OnHit, so such a body takes no collision damage either.
    if (!RagdollWakeUper || IsInWater) return;

    const float vehicleFactor = Ref(this).Is<Player>() ? 1 : OnBigDynamicCollisionForceCounter;
    const float strength = Knockdown::Impact(Object(), contact, vehicleFactor, OnBackCollisionRelativeForceCouter);
    // Only a body that something closes on is struck. One that leaves a surface fast (a flight that lifts off the
    // road looking up) touches it moving away, with a negative impact, which would knock it down and heal it.
    if (strength < OnCollisionKnockingTreshold) return;

    // The impact strength is also the damage: at the default threshold of 10, a strength of 12 is
    // passed on as 12 and one of 9 does nothing.
    OnHit(DamageType::Collision, Knockdown::FindCollisionDriver(contact), strength, contact.Point,
          Normalized(contact.Normal));
    OnCollisionSpecific(contact);
}

void Human::OnCollisionSpecific(const Contact&) {
    // The hit just before may have killed the body, and OnDie then sees to the ragdoll itself.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::VelocityCheck() {
    const float speed = speedGauge.Read(Object().Position(), slowUpdateProc.DeltaTime());
    if (speed > MinVelocityToFall && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::SetRDCollInvul(bool immune) {
    Count(rdCollInvulCount, immune);
}

void Human::SetRDExpInvul(bool immune) {
    Count(rdExpInvulCount, immune);
}

void Human::SetRDFullInvul(bool immune) {
    SetRDCollInvul(immune);
    SetRDExpInvul(immune);
}

void Human::Swim() {
    const Vec3 position = Object().Position();
    const float swimHeight = animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset;
    // With the surface at 10 and the default offset of -1.6, the goal is 8.4. From 9.4, a step of
    // 0.02 s covers 5 * 0.02 = 0.1 of the way, to 9.3.
    MainRigidbody()->MovePosition(WithY(position, Lerp(position.y, swimHeight, SwimLerpMult * Time::Delta())));
    FreeHands();
}

void Human::Footsteps() {
    constexpr float Stroll = 0.6f;  ///< At this pace and below, steps are far apart.
    constexpr float StrollFactor = 0.25f;
    constexpr float SlowestRate = 0.1f;

    const SurfaceSensor& sensor = *animController->SurfaceSensor;
    // Both lists must have entries, because both indices are taken modulo their list's size below.
    if ((!sensor.AboveGround() && !sensor.InWater()) || footsteps.empty() || SwimSplashes.empty()) return;
    const float pace = 2 * Effort();
    // An effort of 0.5 gives pace 1 and rate 1. An effort of 0.25 gives pace 0.5, which counts as
    // a stroll, and so a rate of only 0.125.
    const float rate = pace > Stroll ? pace : pace * StrollFactor;
    if (rate <= SlowestRate) return;

    if (!AudioSource->IsPlaying()) {
        AudioSource->SetClip(footsteps[footstepIndex]);
        AudioSource->Play();
        timeToClipEnd = AudioSource->Clip()->Length();
        return;
    }
    // The time left runs down at the step rate, so at rate 2 the next step sounds after half the
    // clip's length.
    timeToClipEnd -= rate * Time::Delta();
    if (timeToClipEnd > 0) return;

    footstepIndex = (footstepIndex + 1) % footsteps.size();
    // Both indices advance on each step, whichever sound is played, so a change between land and
    // water needs no reset.
    SplashIndex = (SplashIndex + 1) % SwimSplashes.size();
    timeToClipEnd = footsteps[footstepIndex]->Length();
    AudioSource->PlayOneShot(IsInWater ? SwimSplashes[SplashIndex] : footsteps[footstepIndex]);
}

float Human::Effort() const {
    return std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
}

Ref<RigidBody> Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Object().Get<RigidBody>();
    return mainRigidbody;
}

Ref<SceneObject> Human::GetMetarig() {
    if (!metarig) metarig = rootModel->Find("metarig");
    return metarig;
}

Ref<SceneObject> Human::GetHips() {
    if (!hips) hips = GetHipsTransform(*rootModel);
    return hips;
}

void Human::SetRootModel(SceneObject& model) {
    rootModel = model;
    // The remembered bones belong to the old model. Cleared, they are looked up in the new one at
    // the next request.
    metarig = hips = nullptr;
}

}
