/*
 * Adds ragdolls, drowning and the player's blame to a street NPC. Fall is the centre: it takes a
 * ragdoll from the pool, gives it the body's pose and switches the body off, then either prepares
 * the ragdoll to get up or leaves it as a corpse. The NPC holds at most one current ragdoll, and
 * the pool's return event clears that link. Death must make its ragdoll before the base class
 * finishes, since Fall refuses a dead NPC.
 */
#include "game/npc/health/HumanoidStatusNPC.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/ragdoll/RagdollDrowning.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/characters/sensors/CharacterWaterSensor.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"

namespace Game {
namespace {

bool IsOnPlayersSide(Ref<HitEntity> entity) {
    return entity && entity->Faction == Faction::Player;
}

}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    WaterSensor->Init(*this);
}

void HumanoidStatusNPC::DeInit() {
    IsInWater = false;
    // An NPC removed while knocked down takes its living ragdoll along, or that would be left
    // without an owner. A corpse stays behind and goes by its own timer.
    if (currentRagdoll && ragdollIsAlive && !Dead) PoolManager::Instance()->ReturnToPool(currentRagdoll);
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                              float defenceReduction) {
    // Reported before the damage is dealt, so the killing blow still counts as an attack, while
    // hits on a dead NPC do not.
    if (!Dead && IsOnPlayersSide(owner)) FactionsManager::Instance()->PlayerAttackHuman(*this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    // The water state is stored before the hit, because the hit may kill, and Fall then reads both
    // values to make the corpse float.
    IsInWater = true;
    LastWaterHeight = waterHight;
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, {}, {});
}

void HumanoidStatusNPC::OnContactSpecific() {
    if (Ragdollable) ReplaceOnRagdoll(true);
}

void HumanoidStatusNPC::OnDie() {
    if (Dead) return;
    // Blame for the death follows the last hit, whoever did the earlier damage.
    if (IsOnPlayersSide(LastHitOwner)) FactionsManager::Instance()->CommitedACrime();
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (currentWakeUper) {
        // An NPC that dies lying down keeps the ragdoll it has; only its wake-up is called off.
        currentWakeUper->DeInitRagdoll(true, false);
    }
    BaseStatusNPC::OnDie();
}

Ref<SceneObject> HumanoidStatusNPC::GetRagdollHips() const {
    return currentRagdoll ? currentRagdoll->Find(HipsPath) : nullptr;
}

Ref<SceneObject> HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector) {
    const Ref<SceneObject> ragdoll = ReplaceOnRagdoll(canWakeUp);
    // The push is given only if a ragdoll was made by this call. It needs hips with a rigid body,
    // as neither is checked.
    if (ragdoll) GetRagdollHips()->Get<RigidBody>()->AddForce(forceVector, ForceMode::Impulse);
    return ragdoll;
}

Ref<SceneObject> HumanoidStatusNPC::Fall(bool canWakeUp, float health) {
    // Without a template, while already lying or once dead there is nothing to swap, and callers
    // get none.
    if (!Ragdoll || currentRagdoll || Dead) return nullptr;
    SceneObject& ragdoll = TakeRagdoll(canWakeUp);
    ragdollIsAlive = canWakeUp;

    LastDamage = std::min(LastDamage, VelocityTreshold);
    const Vec3 ragdollStartVelocity = LastHitVector * (LastDamage / VelocityReduction);
    // Posing the ragdoll while it is off lets it start with its bones in place. The body is hidden
    // only after its pose has been read.
    ragdoll.SetActive(false);
    Knockdown::CopyTransformRecurse(*BaseNPC->RootModel, ragdoll, LayerNamed("SmallDynamic"), ragdollStartVelocity);
    ragdoll.SetActive(true);
    Object().SetActive(false);

    if (IsInWater) FloatRagdoll();
    if (canWakeUp) {
        StartWakeUp(health);
    } else {
        LeaveCorpse();
    }
    return ragdoll;
}

SceneObject& HumanoidStatusNPC::TakeRagdoll(bool canWakeUp) {
    Template specific;
    // Only a corpse gets a ragdoll specific to the damage, and a transformer keeps its own even
    // then.
    if (!canWakeUp && !IsTransformer) specific = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType);

    PoolManager& pool = *PoolManager::Instance();
    currentRagdoll = pool.TryGetFromPool(specific ? specific : Ragdoll, Object().Position(), Object().Rotation());
    // The result is returned as a reference, so an empty pool result has to stop here.
    if (!currentRagdoll) Fail(fmt::format("Current ragdoll for object {} not inited!", Object().Name));
    pool.AddBeforeReturnEvent(currentRagdoll, {this, &HumanoidStatusNPC::ForgetRagdoll});
    return *currentRagdoll;
}

void HumanoidStatusNPC::ForgetRagdoll(SceneObject& ragdoll) {
    // The corpse of an earlier life may go while this life lies as another ragdoll.
    if (currentRagdoll != &ragdoll) return;
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void HumanoidStatusNPC::FloatRagdoll() {
    const Ref<RagdollDrowning> buoyancy = currentRagdoll->Add<RagdollDrowning>();
    buoyancy->Init(*GetRagdollHips(), LastWaterHeight);
    // The ragdoll is reused, so the buoyancy added for this use must go before it returns to the
    // pool, or the next NPC's ragdoll would float too. The component may already be gone by then,
    // hence the check.
    PoolManager::Instance()->AddBeforeReturnEvent(currentRagdoll, [buoyancy](SceneObject&) {
        if (buoyancy) buoyancy->Destroy();
    });
}

void HumanoidStatusNPC::LeaveCorpse() {
    Game::RagdollWakeUper::SetupRagdollMark(*GetRagdollHips());
    // With a time of 0 no return is scheduled, and the corpse lies until something else removes
    // it.
    if (RagdollDestroyTime > 0) PoolManager::Instance()->ReturnToPoolWithDelay(currentRagdoll, RagdollDestroyTime);
}

void HumanoidStatusNPC::StartWakeUp(float health) {
    // Without a template the ragdoll stays down, although it still counts as alive for DeInit.
    if (!RagdollWakeUper) return;
    currentWakeUper = currentRagdoll->GetInChildren<Game::RagdollWakeUper>();
    if (!currentWakeUper) currentWakeUper = Game::RagdollWakeUper::Attach(RagdollWakeUper, *GetRagdollHips());
    // The health comes from the caller of Fall and not from Health.Current, so a fall can hand
    // over a different amount.
    currentWakeUper->Init(Object(), Health.Max, health, Defence, Faction);
}

}
