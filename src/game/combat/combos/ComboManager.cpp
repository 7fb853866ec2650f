/*
 * Turns the player's kills into two running counts, one over all kills and one that starts again
 * when the weapon changes, and hands them to listeners. OnKill finds the weapon, updates the
 * counts and notes the time; OnFrame measures the time left from that note, moves the slider and
 * resets both counts once the time has run out. The player's death resets them too.
 */
#include "game/combat/combos/ComboManager.h"

#include "engine/base/Names.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/quality/QualityManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {
namespace {

constexpr int SecondsSharedByPedestrians = 90;
constexpr float NoTimeLeft = 0.001f;

}

void ComboManager::OnStarted() {
    if (DebugLog) Log::Info("Combo manager started");
    EntityManager::Instance()->PlayerKillEvent.Subscribe(this, &ComboManager::OnKill);
    if (const auto death = PlayerDieManager::Instance()) {
        death->PlayerDiedEvent.Subscribe(this, [this](float) { ResetAllCombos(); });
    }
    weaponController = PlayerInteractionsManager::Instance()->Player()->WeaponController();

    if (AutoCalculateMaxTime) {
        // Whole-number division drops the fraction before the multiplier applies: 40 pedestrians
        // give 90 / 40 = 2 seconds, not 2.25.
        const int wholeSeconds = SecondsSharedByPedestrians / QualityManager::CountPedestrians();
        MaxTimeBetweenKills = AutoCalculateMult * static_cast<float>(wholeSeconds);
    }
    if (HasMeter()) {
        ShowMeter(false);
    } else {
        Log::Info("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::OnKill(HitEntity& victim) {
    // A destroyed vehicle neither adds to a combo nor extends its time.
    if (Ref(victim).Is<VehicleStatus>()) return;

    // Resets set previousWeapon to None, so the first kill of a new combo counts however long ago
    // the last one was.
    const bool counts = KillingDellay() <= MaxTimeBetweenKills || previousWeapon == WeaponNameList::None;
    WeaponNameList weapon = WeaponNameList::None;
    std::string gunName;
    if (counts && victim.KilledByAbillity != WeaponNameList::None) {
        weapon = victim.KilledByAbillity;
    } else if (counts) {
        // What the hero used: from a vehicle its gun, not the fists he would have on foot.
        const Ref<Weapon> gun = VehicleGunInUse();
        const Ref<Weapon> used = gun ? gun : weaponController->CurrentWeapon();
        if (used) {
            weapon = used->WeaponNameInList;
            gunName = used->Name;
        }
    }
    if (counts) Count(victim, weapon, gunName);
    // These two must follow Count, which compares the weapon with the previous one to decide
    // whether the weapon combo goes on.
    previousKillTime = Time::Now();
    previousWeapon = weapon;

    OverallComboEvent(overallComboInfo);
    if (!PlayerInteractionsManager::Instance()->inVehicle) WeaponComboEvent(weaponComboInfo);
    if (!DebugLog) return;

    const std::string& name = victim.Object().Name;
    Log::Info("{} killed. X{} overallCOMBO by {}", name, overallComboInfo.ComboMultiplier, EnumName(weapon));
    Log::Info("{} killed. X{} weaponCOMBO by {}", name, weaponComboInfo.ComboMultiplier, EnumName(weapon));
}

// In a vehicle whose guns have not fired this is null as well, and the caller falls back to the
// weapon in hand.
Ref<Weapon> ComboManager::VehicleGunInUse() const {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions->inVehicle || !interactions->LastDrivableVehicle) return nullptr;
    return interactions->LastDrivableVehicle->LastGunFired;
}

// Two kills with one weapon and a third with another make the overall count run 1, 2, 3 and the
// weapon count 1, 2, 1.
void ComboManager::Count(HitEntity& victim, WeaponNameList weapon, const std::string& gunName) {
    overallComboInfo = {weapon, overallComboInfo.ComboMultiplier + 1, victim, gunName};
    weaponComboInfo = {weapon, weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1, victim, gunName};
}

void ComboManager::OnFrame() {
    // This stays true until the next kill, so the reset runs in each idle frame and must remain
    // harmless when repeated.
    if (KillingDellay() > MaxTimeBetweenKills) ResetAllCombos();

    const float timeLeft = std::max(MaxTimeBetweenKills - KillingDellay(), 0.f);
    if (timeLeft <= NoTimeLeft && previousKillTime != 0) {
        TurnMeterOff();
        previousKillTime = 0;
    }
    // The slider takes a fraction: with a limit of 3 seconds and a kill 2.4 seconds ago, 0.6 / 3 =
    // 0.2.
    if (ComboMeterSlider && ComboMeterSlider->IsLive()) ComboMeterSlider->SetValue(timeLeft / MaxTimeBetweenKills);
}

void ComboManager::ResetWeaponCombo() {
    weaponComboInfo = {.LastVictim = weaponComboInfo.LastVictim};
    previousWeapon = WeaponNameList::None;
}

// The last victim is kept while the rest returns to its defaults. Since previousWeapon is shared,
// the next kill with a weapon also starts the weapon combo again at 1.
void ComboManager::ResetOverallCombo() {
    overallComboInfo = {.LastVictim = overallComboInfo.LastVictim};
    previousWeapon = WeaponNameList::None;
}

void ComboManager::ResetAllCombos() {
    TurnMeterOff();
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff) {
    if (!HasMeter()) return;
    if (DebugLog) Log::Info("Обновляю стату на экране.");

    // Turning off ignores the cooldown and leaves its time stamp alone, so a text can follow at
    // once in the same frame.
    if (turnOff) {
        ShowMeter(false);
        ComboMeterText->Text.clear();
    } else if (Time::Now() - previousComboMeterUpdateTime >= ComboMeterUpdateCooldown) {
        ShowMeter(true);
        ComboMeterText->Text = fmt::format("X{} COMBO with {}", comboMult, weaponName);
        previousComboMeterUpdateTime = Time::Now();
    }
}

// A text stamps the current time, so one written for the same kill leaves a difference of 0 and
// the meter stays on. The order of the listeners therefore does not matter.
void ComboManager::PassOverKill() {
    if (Time::Now() - previousComboMeterUpdateTime > ComboMeterUpdateCooldown) TurnMeterOff();
}

// Uses all three parts unchecked, so callers must test HasMeter first.
void ComboManager::ShowMeter(bool shown) {
    ComboPanel->SetActive(shown);
    ComboMeterText->Object().SetActive(shown);
    ComboMeterSlider->Object().SetActive(shown);
}

void CombosPlaceholder::OnStarted() {
    // Without a manager the object stays under its present parent.
    if (const auto manager = ComboManager::Instance()) Object().SetParent(manager->Object());
}

}
