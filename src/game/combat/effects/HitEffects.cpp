#include "game/combat/effects/HitEffects.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

void BaseHitEffect::OnCreated() {
    emmiters = Object().GetAllInChildren<ParticleSystem>();
}

void BaseHitEffect::Emit(Vec3 pos) {
    Object().SetPosition(pos);
    for (const Ref<ParticleSystem>& emitter : emmiters) emitter->Emit(1);
}

void BloodHitEffect::OnCreated() {
    BaseHitEffect::OnCreated();
    instance = this;
}

void BloodHitEffect::Emit(Vec3 pos) {
    if (BloodSFXPrefabs.empty()) return BaseHitEffect::Emit(pos);
    Object().SetPosition(pos);
    PoolManager& pool = *PoolManager::Instance();
    pool.ReturnToPoolWithDelay(pool.TryGetFromPool(Random::Pick(BloodSFXPrefabs), pos), DestructPrefabTime);
}

void SparksHitEffect::OnCreated() {
    BaseHitEffect::OnCreated();
    instance = this;
}

}
