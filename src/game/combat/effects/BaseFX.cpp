/*
 * Ties what the player sees to the timer of the effect. StartEffect and StopEffect run the timer
 * and call the virtual ActivateFX and DeactivateFX, so a subclass changes the look by overriding
 * just those two. Since the timer ends an effect through StopEffect, running out and being stopped
 * by hand hide the visuals in the same way.
 */
#include "game/combat/effects/BaseFX.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/LineRenderer.h"

namespace Game {

void BaseParticlesVFX::StartEffect() {
    BaseFX::StartEffect();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    BaseFX::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const Ref<ParticleSystem>& particles : ParticleEffects) particles->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const Ref<ParticleSystem>& particles : ParticleEffects) particles->Stop();
}

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    // Emits a single particle from each system and has no counterpart in DeactivateFX, so stopping
    // the effect does not touch these systems.
    for (const Ref<ParticleSystem>& particles : OneshotParticles) particles->Emit(1);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const Ref<TrailRenderer>& trail : Trails) trail->Object().SetActive(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    for (const Ref<TrailRenderer>& trail : Trails) trail->Object().SetActive(false);
}

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    BaseFX::StartEffect();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    BaseFX::StopEffect();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) object->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) object->SetActive(false);
}

}
