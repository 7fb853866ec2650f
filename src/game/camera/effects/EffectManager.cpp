/*
 * Keeps the list of camera effects and gives each playing one its frame. Effects enter through
 * Register, and the loops skip references that have become empty.
 */
#include "game/camera/effects/EffectManager.h"

namespace Game {

Ref<CameraEffect> EffectManager::Create(CameraEffects::Type type) {
    switch (type) {
        case CameraEffects::Type::Explosion: return Create<ExplosionCFX>();
        case CameraEffects::Type::Stomp: return Create<Stomp>();
        case CameraEffects::Type::Earthquake: return Create<Earthquake>();
        case CameraEffects::Type::Yes: return Create<Yes>();
        case CameraEffects::Type::No: return Create<No>();
        case CameraEffects::Type::FireKick: return Create<FireKick>();
        case CameraEffects::Type::SprintShake: return Create<SprintShake>();
    }
    // Reached only by a value outside the enumeration.
    return nullptr;
}

void EffectManager::Register(Ref<CameraEffect> effect) {
    if (effect) effects.push_back(effect);
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect) effect->Stop();
    }
}

// An effect must not register or delete one from its update, as that changes the vector under this
// loop.
void EffectManager::PostUpdate() {
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect && effect->Playing()) effect->PostUpdate();
    }
}

}
