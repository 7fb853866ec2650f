/*
 * Counts down in frame time to switch off an object or stop its particles, and ties a particle
 * system to its component being active.
 */
#include "game/combat/effects/ParticleTimers.h"

#include "engine/effects/ParticleSystem.h"

namespace Game {

void DelayedDisableObject::OnFrame() {
    // The object goes off in the frame after the timer has run out; with a Delay of 0, that is the
    // first frame.
    if (delayTimer > 0) {
        delayTimer -= Time::Delta();
    } else {
        Object().SetActive(false);
    }
}

void EmitOnEnable::OnCreated() {
    emitter = Object().Get<ParticleSystem>();
}

void EmitOnEnable::OnActivated() {
    emitter->Play();
}

void EmitOnEnable::OnDeactivated() {
    if (emitter) emitter->Stop();
}

void FadeOutParticles::OnCreated() {
    emitter = Object().Get<ParticleSystem>();
}

void FadeOutParticles::OnActivated() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
    emitter->Play();
}

void FadeOutParticles::OnFrame() {
    if (!emitter->IsEmitting()) return;

    if (delayTimer > 0) {
        delayTimer -= Time::Delta();
    } else if (fadeOutProgress > 0) {
        // This is a second wait and dims nothing: with a delay of 2 and a progress of 1, the
        // particles stop after about 3 seconds.
        fadeOutProgress -= Time::Delta();
    } else {
        emitter->Stop();
    }
}

}
