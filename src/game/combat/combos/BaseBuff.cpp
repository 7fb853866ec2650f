#include "game/combat/combos/BaseBuff.h"

#include "game/combat/effects/BaseFX.h"

namespace Game {

void BaseBuff::OnStarted() {
    if (!VFX) return;
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

void BaseBuff::StartEffect() {
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    TimedEffect::StartEffect();
    if (VFX) VFX->StartEffect();
}

void BaseBuff::StopEffect() {
    currStacks = 0;
    ClearStacksEffects();
    TimedEffect::StopEffect();
    if (VFX) VFX->StopEffect();
}

void ComboManager::BaseComboEffect::StartEffect(const ComboInfo& comboInfo) {
    // Room is left for the stack that the start adds, since only that applies the effect.
    if (MultAsStackCount) currStacks = std::min(comboInfo.ComboMultiplier, MaxStacks - 1);
    StartEffect();
}

}
