/*
 * Moves one shared object to each wanted spot and lets all its particle systems emit there, so a
 * burst creates no object.
 */
#include "game/combat/effects/Emitters.h"

#include "engine/effects/ParticleSystem.h"

namespace Game {

void RovingEmitter::OnCreated() {
    emmiters = Object().GetAllInChildren<ParticleSystem>();
}

void RovingEmitter::BurstAt(Vec3 position) {
    Object().SetPosition(position);
    for (const Ref<ParticleSystem>& emitter : emmiters) emitter->Emit(1);
}

void GunSFX::Emit(Vec3 position, Vec3 direction) {
    // Turned before BurstAt, which emits at once.
    Object().SetForward(direction);
    BurstAt(position);
}

void TraceSFX::OnCreated() {
    GunSFX::OnCreated();
    instance = this;
}

}
