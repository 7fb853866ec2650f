/*
 * Keeps one health value for a whole ragdoll and spreads hit boxes over its named bones. Hits come
 * in through those boxes, are handled here, and are reported to the RagdollWakeUper, which owns
 * the link to the original character. A repeating check waits for the bones to settle and then
 * asks the wake-upper to raise the body. Init must come before CheckWakeUpAbility, since the check
 * reads the hit boxes that Init creates.
 */
#include "game/characters/ragdoll/RagdollStatus.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/ragdoll/RagdollDamageReciever.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/characters/sensors/CharacterWaterSensor.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

constexpr float CanNotWakeUpSpeed = 0.3f;  ///< A bone any faster is not at rest.
constexpr float BeginCheckWakeUpAbilityTime = 1;
constexpr float CheckWakeUpAbilityPeriod = 1;
constexpr float HeadDamageMultiplier = 5;
constexpr float DefaultDamageMultiplier = 1;
constexpr float ToSpecificBodyForceCounter = 1.5f;
constexpr std::string_view HeadName = "head";
constexpr std::string_view ChestName = "chest";
// Names must match the rig exactly. Other bones get no hit box and do not count in the rest check.
constexpr std::string_view SourcedBonesNames[] = {"hips",        HeadName, ChestName, "upper_arm.L",
                                                  "upper_arm.R", "shin.L", "shin.R"};

}

void RagdollStatus::Init(float maxHp, float currentHp, const Game::Defence& newDefence, SceneObject& rootObject,
                         Game::Faction newFaction) {
    // Clears hit boxes and a running check left from earlier use, so Init may be called
    // repeatedly.
    DeInit();
    mainRootObject = rootObject;
    EntityManager::Instance()->RegisterLivingRagdoll(this);

    wakeUper = Object().Get<RagdollWakeUper>();
    Health.Setup(currentHp, maxHp);
    Defence = newDefence;
    Faction = newFaction;
    Dead = false;
    KilledByAbillity = WeaponNameList::None;
    if (WaterSensor) WaterSensor->Init(*this);

    rigidbodies = rootObject.GetAllInChildren<RigidBody>();
    for (const Ref<RigidBody>& bone : rigidbodies) {
        if (std::ranges::count(SourcedBonesNames, bone->Object().Name)) AddHitBox(bone->Object());
    }
}

void RagdollStatus::AddHitBox(SceneObject& bone) {
    auto& hitBox = bone.GetOrAdd<RagdollDamageReciever>();
    hitBox.RdStatus = this;
    hitBox.Faction = Faction;
    hitBox.rootParent = mainRootObject;
    hitBox.DamageMultiplier = bone.Name == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
    damageRecievers.push_back(hitBox);
    if (bone.Name != ChestName) return;

    hitBox.RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource, bone.Position(), bone.Rotation());
    hitBox.RecieverSensor->SetParent(bone);
}

void RagdollStatus::DeInit() {
    restCheck.Stop();
    // The list is emptied before the loop, so a call from inside finds nothing left to remove.
    for (const Ref<RagdollDamageReciever>& hitBox : std::exchange(damageRecievers, {})) {
        if (hitBox) hitBox->DeInit();
    }
    EntityManager::Instance()->UnregisterRagdoll(this);
}

void RagdollStatus::CheckWakeUpAbility() {
    // Stopped first, so that two checks never run side by side and the one second delay starts
    // afresh.
    restCheck.Stop();
    restCheck = Start(WaitForRest());
}

Routine RagdollStatus::WaitForRest() {
    co_await Seconds(BeginCheckWakeUpAbilityTime);
    while (!IsAtRest()) {
        // Called about once a second while a bone still moves; TryWakeup itself decides whether it
        // is time to act.
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

bool RagdollStatus::IsAtRest() const {
    // True when there are no hit boxes at all.
    return std::ranges::all_of(damageRecievers, [](const auto& box) { return box->Magnitude() <= CanNotWakeUpSpeed; });
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // Copied before the damage is dealt, since a killing hit runs the owner's death from inside
    // the next call.
    if (const Ref<HitEntity> origin = wakeUper->OriginHitEntity()) origin->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (!Dead) wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    Dead = true;
    const Ref<HitEntity> origin = wakeUper->OriginHitEntity();
    if (!origin) return;
    origin->KilledByAbillity = KilledByAbillity;
    origin->Die(LastHitOwner);
    // A ragdoll whose owner is a Human is not ended here.
    if (!wakeUper->IsPlayer()) wakeUper->DeInitRagdoll(true);
}

void RagdollStatus::Drowning(float waterDepth, float /*drowningDamageCounter*/) {
    // Has to precede OnDie, which may make the wake-upper forget its owner; its Drowning does
    // nothing without one.
    wakeUper->Drowning(waterDepth);
    if (Dead) return;
    OnDie();
    for (const Ref<RigidBody>& bone : rigidbodies) {
        if (bone) bone->SetVelocity({});
    }
}

void RagdollStatus::ApplyForce(const RigidBody& appliedBodyPart, Vec3 force) {
    for (const Ref<RigidBody>& bone : rigidbodies) {
        if (!bone) continue;
        // A velocity change disregards mass, so light and heavy bones move together: 0.75 for the
        // rest and 0.75 * 1.5 = 1.125 for the bone hit.
        bone->AddForce(bone == &appliedBodyPart ? force * ToSpecificBodyForceCounter : force,
                       ForceMode::VelocityChange);
    }
}

}
