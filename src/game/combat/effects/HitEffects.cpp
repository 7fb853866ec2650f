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
    const Ref<SceneObject> splash = pool.TryGetFromPool(Random::Pick(BloodSFXPrefabs), pos);
    if (!splash) return BurstAt(pos);
    Object().SetPosition(pos);
    pool.ReturnToPoolWithDelay(splash, DestructPrefabTime);
}

void SparksHitEffect::OnCreated() {
    BaseHitEffect::OnCreated();
    instance = this;
}

}
