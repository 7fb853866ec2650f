/*
 * Marks a hit with particles, or, for blood with prefabs set, with a randomly picked splash from
 * the pool that goes back after a delay.
 */
#include "game/combat/effects/HitEffects.h"

#include "game/core/pool/PoolManager.h"

namespace Game {

void BloodHitEffect::OnCreated() {
    BaseHitEffect::OnCreated();
    instance = this;
}

void BloodHitEffect::Emit(Vec3 pos) {
    if (BloodSFXPrefabs.empty()) return BurstAt(pos);

    PoolManager& pool = *PoolManager::Instance();
    const Template& prefab = Random::Pick(BloodSFXPrefabs);
    // Drowning hits in every physics step, and must not run the pool dry.
    constexpr int MostOfOneKind = 30;
    const PoolManager::PoolConfig* stock = pool.GetConfig(prefab);
    // The limit counts per prefab, so one kind can fall back to particles while another still
    // splashes. A prefab without a config is not limited here.
    if (stock && stock->ItemsInUse >= MostOfOneKind) return BurstAt(pos);

    SceneObject& splash = pool.GetFromPool(prefab, pos);
    Object().SetPosition(pos);
    pool.ReturnToPoolWithDelay(splash, DestructPrefabTime);
}

void SparksHitEffect::OnCreated() {
    BaseHitEffect::OnCreated();
    instance = this;
}

}
