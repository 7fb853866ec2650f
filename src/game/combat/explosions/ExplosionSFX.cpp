/*
 * Plays one explosion's sound and then shows it, through the emitter that registered itself as the
 * scene's instance on creation.
 */
#include "game/combat/explosions/ExplosionSFX.h"

#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"

namespace Game {

void ExplosionSFX::OnCreated() {
    RovingEmitter::OnCreated();
    instance = this;
}

void ExplosionSFX::Emit(Vec3 pos, const Template& prefub, const AudioClipPtr& customSound, float customVolume) {
    if (customSound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(pos, customSound, customVolume);
    } else {
        PointSoundManager::Instance()->PlaySoundAtPoint(pos, TypeOfSound::Explosion);
    }

    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> visual = prefub ? pool.TryGetFromPool(prefub, pos) : nullptr;
    // Reached without a template and also when the pool gives nothing, so the explosion still
    // shows a burst.
    if (!visual) return BurstAt(pos);
    pool.ReturnToPoolWithDelay(visual, PrefabDestructTime);
}

}
