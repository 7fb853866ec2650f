/*
 * Handles the death of arena enemies and, for humanoids, the swap of the body for a ragdoll. One
 * kind fires a pooled explosion as it dies. The other switches its body off and lets a ragdoll
 * with the same pose and a push from the last hit lie in its place, either to get up again or as a
 * corpse. Bodies and ragdolls return to the pool separately, so the enemy's link to its ragdoll
 * has to be cut whenever either of them leaves.
 */
#include "game/npc/health/ArenaEnemyHitEntities.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/characters/body/Knockdown.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/combat/explosions/Explosion.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

constexpr std::string_view HipsName = "hips";

}

void EffectDyingHitEntity::OnDie() {
    // A repeated call must not fire a second effect or return the body to the pool twice.
    if (Dead) return;
    HitEntity::OnDie();
    if (m_DeadEffectPrefab) {
        const Ref<SceneObject> effect = PoolManager::Instance()->TryGetFromPool(
            m_DeadEffectPrefab, Object().Position() + m_Offset, Object().Rotation());
        // The pool may give nothing; the enemy then dies without an effect.
        m_DeadEffect = effect ? effect->Get<Explosion>() : nullptr;
        if (m_DeadEffect) m_DeadEffect->Init(LastHitOwner, {&Object()});
    }
    PoolManager::Instance()->ReturnToPool(Object());
}

int RagdollableHitEntity::BigDynamicLayerNumber() {
    // The value -1 marks a number not looked up yet, so the search by name is done on first use.
    if (*m_BigDynamicLayerNumber == -1) m_BigDynamicLayerNumber = LayerNamed("BigDynamic");
    return *m_BigDynamicLayerNumber;
}

Ref<SceneObject> RagdollableHitEntity::GetRagdollHips() const {
    if (!m_currentRagdoll) return nullptr;
    SceneObject& root = m_currentRagdoll->Object();
    // The hips lie either directly under the root or under "metarig". Neither is guaranteed, so
    // callers must allow for none.
    if (const Ref<SceneObject> hips = root.Find(HipsName)) return hips;
    const Ref<SceneObject> metarig = root.Find("metarig");
    return metarig ? metarig->Find(HipsName) : nullptr;
}

// Only the links are dropped here. The ragdoll itself stays in the scene until it is returned on
// its own.
void RagdollableHitEntity::DeInit() {
    m_currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void RagdollableHitEntity::OnContact(const Contact& collision) {
    const float impact =
        Knockdown::Impact(Object(), collision, OnBigDynamicCollisionForceCounter, OnBackCollisionRelativeForceCouter);
    if (std::abs(impact) < OnCollisionKnockingTreshold) return;
    // The hit comes before the knockdown, so that its damage is settled before OnContactSpecific
    // checks Dead.
    OnHit(DamageType::Collision, Knockdown::FindCollisionDriver(collision), impact, collision.Point,
          Normalized(collision.Normal));
    OnContactSpecific(collision);
}

void RagdollableHitEntity::OnContactSpecific(const Contact&) {
    // A contact that killed the enemy has sent it back to its pool already, with its corpse made.
    if (Ragdollable && !Dead) ReplaceOnRagdoll(true);
}

void RagdollableHitEntity::ReplaceOnRagdoll(bool canWakeUp) {
    Ref<Animator> ignored;
    ReplaceOnRagdoll(canWakeUp, ignored);
}

void RagdollableHitEntity::ReplaceOnRagdoll(bool canWakeUp, Ref<Animator>& initedRagdoll) {
    initedRagdoll = nullptr;
    // While one ragdoll lies, no second is made, and the caller's initedRagdoll stays empty.
    if (!m_Ragdoll || m_currentRagdoll) return;
    Template prefab = m_Ragdoll;
    // Only a corpse may get a ragdoll chosen by the kind of damage; without a manager or a match
    // the usual one is used.
    if (!canWakeUp) {
        if (const Ref<PlayerDieManager> dieManager = PlayerDieManager::Instance()) {
            if (const Template specific = dieManager->GetSpecificRagdoll(LastDamageType)) prefab = specific;
        }
    }
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> ragdoll = pool.TryGetFromPool(prefab, Object().Position(), Object().Rotation());
    m_currentRagdoll = ragdoll ? ragdoll->Get<Animator>() : nullptr;
    if (!m_currentRagdoll) Fail(fmt::format("Current ragdoll for object {} not inited!", Object().Name));
    // The ragdoll can go back without this enemy's doing, by its timer for example, and the link
    // must not outlive that.
    pool.AddBeforeReturnEvent(ragdoll, {this, &RagdollableHitEntity::ForgetRagdoll});

    // The cap limits the throw: a last damage of 50 becomes 30, and 30 / 5 gives 6 times the hit
    // vector, while a damage of 10 gives 2 times. The capped value also stays in LastDamage.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    ragdollStartVelocity = LastHitVector * (LastDamage / VelocityReduction);
    // The ragdoll is off while the pose is copied, so it comes to life with its bones already in
    // place.
    ragdoll->SetActive(false);
    // Ragdolls lie on "SmallDynamic" already; the bones keep that layer.
    Knockdown::CopyTransformRecurse(*m_RootModel, *ragdoll, LayerNamed("SmallDynamic"), ragdollStartVelocity);
    ragdoll->SetActive(true);
    ragdoll->SetParent(nullptr);
    initedRagdoll = m_currentRagdoll;
    Object().SetActive(false);

    const Ref<SceneObject> hips = GetRagdollHips();
    if (!canWakeUp) {
        if (hips) Game::RagdollWakeUper::SetupRagdollMark(*hips);
        if (m_RagdollDestroyTime > 0) pool.ReturnToPoolWithDelay(ragdoll, m_RagdollDestroyTime);
        return;
    }
    if (!RagdollWakeUper || !hips) return;
    // A pooled ragdoll may still carry the component from an earlier use, and then no second one
    // is attached.
    currentWakeUper = ragdoll->GetInChildren<Game::RagdollWakeUper>();
    if (!currentWakeUper) currentWakeUper = Game::RagdollWakeUper::Attach(RagdollWakeUper, *hips);
    currentWakeUper->Init(Object(), Health.Max, Health.Current, Defence, Faction);
}

void RagdollableHitEntity::ForgetRagdoll(SceneObject& ragdoll) {
    // The corpse of an earlier life may go while this life lies as another ragdoll.
    if (!m_currentRagdoll || &m_currentRagdoll->Object() != &ragdoll) return;
    m_currentRagdoll = nullptr;
    currentWakeUper = nullptr;
}

void RagdollableHitEntity::OnDie() {
    if (Dead) return;
    // The corpse copies the body's place and pose, so it is made before the body goes back to the
    // pool. An enemy already lying keeps its ragdoll, and its wake-up is called off.
    if (!m_currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (currentWakeUper) {
        currentWakeUper->DeInitRagdoll(true, false, false);
    }
    HitEntity::OnDie();
    PoolManager::Instance()->ReturnToPool(Object());
}

}
