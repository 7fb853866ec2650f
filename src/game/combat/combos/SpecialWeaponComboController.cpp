/*
 * Follows the kill combos of one weapon, or of all, shows them on the meter and starts the effects
 * whose threshold they have reached. OnCombo does this work and hands combos that don't match, or
 * that come during a lock, back to the manager. A finisher locks combos through comboAllowed and
 * stopCDTime, and OnFrame lifts that lock later. The player's death and getting in or out of a
 * vehicle stop the effects but leave the lock as it is.
 */
#include "game/combat/combos/SpecialWeaponComboController.h"

#include "engine/base/Names.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/combos/ComboEffects.h"
#include "game/combat/weapons/Weapon.h"

namespace Game {

void SpecialWeaponComboController::OnStarted() {
    if (const auto combos = ComboManager::Instance()) {
        // The event is chosen once, here, so switching WeaponDependent later does not move the
        // subscription.
        auto& event = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
        event.Subscribe(this, &SpecialWeaponComboController::OnCombo);
    }
    if (WeaponDependent && !LinkedWeapon) LinkedWeapon = Object().Get<Weapon>();
    if (WeaponDependent && !LinkedWeapon) {
        // stopCDTime stays 0 here, and OnFrame does nothing while it is 0, so this block does not
        // run out by itself as a finisher's does.
        comboAllowed = false;
        if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }
    if (const auto death = PlayerDieManager::Instance()) {
        death->PlayerDiedEvent.Subscribe(this, [this](float) { StopAllEffects(); });
    }
    if (const auto players = PlayerManager::Instance(); players && players->Player) {
        // The player keeps one such handler.
        players->Player->PlayerGetInOutVehicleEvent.Clear();
        players->Player->PlayerGetInOutVehicleEvent.Subscribe(this, [this](bool) { StopAllEffects(); });
    }
}

void SpecialWeaponComboController::OnFrame() {
    if (stopCDTime == 0 || Time::Now() < stopCDTime) return;

    stopCDTime = 0;
    comboAllowed = true;
    ComboManager::Instance()->ResetWeaponCombo();
    ComboManager::Instance()->TurnMeterOff();
}

void SpecialWeaponComboController::OnCombo(const ComboManager::ComboInfo& comboInfo) {
    ComboManager& combos = *ComboManager::Instance();
    if (!comboAllowed || !Matches(comboInfo)) return combos.PassOverKill();

    if (DebugLog) Log::Info("X{} COMBO with {}!", comboInfo.ComboMultiplier, EnumName(comboInfo.WeaponNameInList));
    combos.UpdateComboMeter(comboInfo.ComboMultiplier, MeterName(comboInfo), false);

    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // Skips with continue, so the triggers need no order. With thresholds 3 and 5, a
        // multiplier of 4 starts the first trigger's effects, and 5 starts those of both.
        if (trigger.ComboTriggerMultiplier > comboInfo.ComboMultiplier) continue;
        for (const auto& effect : trigger.ComboEffects) {
            if (effect->IsFinisher) {
                // Must come before StartEffect below, or the finisher would be stopped along with
                // the rest. The lock lasts as long as the finisher and holds back the next combos,
                // not the effects still to come in this loop.
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(comboInfo);
        }
    }
}

bool SpecialWeaponComboController::Matches(const ComboManager::ComboInfo& comboInfo) const {
    return !WeaponDependent || (LinkedWeapon && comboInfo.WeaponNameInList == LinkedWeapon->WeaponNameInList);
}

std::string SpecialWeaponComboController::MeterName(const ComboManager::ComboInfo& comboInfo) const {
    // LinkedWeapon is not checked, because OnCombo gets here only after Matches has found it set
    // for a weapon-dependent controller.
    if (WeaponDependent && !LinkedWeapon->Name.empty()) return LinkedWeapon->Name;
    return comboInfo.GunName.empty() ? EnumName(comboInfo.WeaponNameInList) : comboInfo.GunName;
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const auto& effect : trigger.ComboEffects) effect->StopEffect();
    }
}

void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    comboAllowed = false;
    stopCDTime = Time::Now() + cooldown;
}

}
