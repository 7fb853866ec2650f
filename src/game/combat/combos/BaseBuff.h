#pragma once

#include "game/combat/combos/ComboManager.h"
#include "game/combat/effects/TimedEffect.h"

namespace Game {

class BaseFX;

/// A timed change to the player or a weapon. Each start adds a stack, up to a limit.
class BaseBuff : public TimedEffect {
public:
    int MaxStacks = 1;
    Ref<BaseFX> VFX;  ///< Runs for as long as the buff.

    void StartEffect() override;
    void StopEffect() override;

protected:
    void OnStarted() override;
    /// Applies all of `currStacks`.
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    int currStacks = 0;
};

/// A buff that a kill combo starts.
class ComboManager::BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;  ///< The stacks are one more than the combo's multiplier.
    bool IsFinisher = false;        ///< Ends its controller's other effects, and locks its combos while it lasts.

    using BaseBuff::StartEffect;
    virtual void StartEffect(const ComboInfo& comboInfo);
};

}
