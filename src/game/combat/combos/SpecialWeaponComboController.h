#pragma once

#include "game/combat/combos/ComboManager.h"

namespace Game {

class Weapon;

/// Shows one weapon's combos, or the overall ones, on the meter, and starts effects as they pass its thresholds.
class SpecialWeaponComboController : public Component {
public:
    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 0;  ///< The effects start at this kill, and again at each later one.
        std::vector<Ref<ComboManager::BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    bool WeaponDependent = true;
    Ref<Weapon> LinkedWeapon;  ///< The one on this object when none.
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    void StopAllEffects();
    /// Ignores combos for that many seconds, and then starts the weapon combo over.
    void DisallowCombo(float cooldown);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void OnCombo(const ComboManager::ComboInfo& comboInfo);
    bool Matches(const ComboManager::ComboInfo& comboInfo) const;
    std::string MeterName(const ComboManager::ComboInfo& comboInfo) const;

    bool comboAllowed = true;
    float stopCDTime = 0;  ///< When the lock ends; 0 without one.
};

}
