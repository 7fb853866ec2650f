/*
 * Keeps the time at which an effect ends, and calls the virtual StopEffect in the first physics
 * step that reaches it.
 */
#include "game/combat/effects/TimedEffect.h"

namespace Game {

void TimedEffect::StartEffect() {
    effectIsActive = true;
    // With 5 seconds and a repeat after 2, a stacking effect ends at 10 seconds, any other at 7.
    timeToStop = (StackableDuration && timeToStop != 0 ? timeToStop : Time::Now()) + EffectDuration;
}

void TimedEffect::StopEffect() {
    effectIsActive = false;
    timeToStop = 0;
}

void TimedEffect::OnPhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop) StopEffect();
}

}
