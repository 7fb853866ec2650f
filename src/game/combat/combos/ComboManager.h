#pragma once

#include "game/Game.h"
#include "game/progression/items/WeaponNameList.h"

namespace Engine {
class Label;
class Slider;
}

namespace Game {

class HitEntity;
class Weapon;
class WeaponController;

/// Counts the player's kills while they follow each other quickly, in all and by weapon, and runs the combo meter.
class ComboManager : public Component {
public:
    class BaseComboEffect;

    struct ComboInfo {
        WeaponNameList WeaponNameInList = WeaponNameList::None;
        int ComboMultiplier = 0;
        Ref<HitEntity> LastVictim{};
        /// The name of the weapon or vehicle gun that made the kill, as the shop and the HUD give it, which the
        /// meter shows in place of the identity's; empty for a kill of an ability.
        std::string GunName{};
    };
    using ComboDelegate = Event<const ComboInfo&>;

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;     ///< Seconds.
    bool AutoCalculateMaxTime = true;  ///< The emptier the streets are set to be, the longer that time.
    float AutoCalculateMult = 1;
    Ref<SceneObject> ComboPanel;
    Ref<Label> ComboMeterText;
    Ref<Slider> ComboMeterSlider;            ///< The time left.
    float ComboMeterUpdateCooldown = 0.01f;  ///< Seconds after a text in which another is dropped.

    ComboDelegate OverallComboEvent;
    ComboDelegate WeaponComboEvent;  ///< Not while the player is in a vehicle.

    /// None in a scene without combos.
    static Ref<ComboManager> Instance() { return Scenes::FindCached(instance); }

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    /// Seconds since the last kill.
    float KillingDellay() const { return Time::Now() - previousKillTime; }

    void ResetWeaponCombo();
    void ResetOverallCombo();
    void ResetAllCombos();

    void UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff);
    void TurnMeterOff() { UpdateComboMeter(0, "", true); }
    /// For a listener that has nothing to say about a kill: turns the meter off unless another has just filled it.
    void PassOverKill();

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;

private:
    void OnKill(HitEntity& victim);
    void Count(HitEntity& victim, WeaponNameList weapon, const std::string& gunName);
    /// The gun of the vehicle the player drives, when one of them has fired; none on foot.
    Ref<Weapon> VehicleGunInUse() const;
    bool HasMeter() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }
    void ShowMeter(bool shown);

    static inline Ref<ComboManager> instance;

    Ref<WeaponController> weaponController;
    WeaponNameList previousWeapon = WeaponNameList::None;
    float previousKillTime = 0;  ///< 0 while no combo runs.
    float previousComboMeterUpdateTime = -Infinity;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

/// Holds combo controllers and effects. It moves under the manager, so that they outlast a weapon being put away.
class CombosPlaceholder : public Component {
protected:
    void OnStarted() override;
};

}
