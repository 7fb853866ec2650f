/*
 * Carries money, experience and upgrade points over to the current version of the profile when its
 * stamp is missing or differs. The order is fixed: HaveDataForSave reads the balances into the
 * fields, ClearAllPrefs erases them from the profile, and ConvertStats then writes new ones from
 * the fields alone. The stamp written at the end makes later starts skip the conversion.
 */
#include "game/core/profile/SyncStoredData.h"

#include "engine/ui/text/Label.h"
#include "game/core/profile/BaseProfile.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/WeaponNameList.h"

namespace Game {

namespace {

constexpr int OldWeaponRefund = 3000;
constexpr float PanelSeconds = 5;

// The product is a float: 1000 at a rate of 0.5 gives 500, but amounts above 16,777,216 may lose
// their last digits.
int Exchanged(std::int64_t amount, float rate) {
    const float product = rate * static_cast<float>(amount);
    return std::isinf(product) ? std::numeric_limits<int>::min() : ToInt(product);
}

}

void SyncStoredData::OnStarted() {
    // With `work` off, the panel is left alone as well.
    if (!work) return;
    if (UserHaventActualVersionKey()) {
        // Erasing and rewriting belong to one batch, so that the cleared profile is not saved
        // without its new balances.
        const Settings::Batch batch;
        if (HaveDataForSave()) {
            ClearAllPrefs();
            UpdateData();
        } else {
            // Unstamped, a new profile would pass for an old one as soon as it held some money.
            AddVersionKey();
        }
    }
    After(PanelSeconds, &SyncStoredData::DisablePanel);
}

bool SyncStoredData::UserHaventActualVersionKey() {
    if (!Settings::Has(VersionKeyHesh) || Settings::GetString(VersionKeyHesh) != VersionKey) return true;
    debug->Text = "User already have version actual key";
    return false;
}

// Also fills the fields that the conversion needs, so it must run before anything is cleared. Each
// old weapon adds its refund: 500 money and two such weapons make 6500. Upgrade points alone do
// not count as data.
bool SyncStoredData::HaveDataForSave() {
    currentMoney = PlayerInfoManager::Money();
    currentExp = PlayerInfoManager::Experience();
    currentSP = PlayerInfoManager::UpgradePoints();
    for (const WeaponNameList weapon : EnumValues<WeaponNameList>()) {
        if (PlayerStoreProfile::Instance()->GetOldWeapon(EnumName(weapon))) currentMoney += OldWeaponRefund;
    }
    return currentMoney != 0 || currentExp != 0;
}

void SyncStoredData::UpdateData() {
    ConvertStats();
    AddVersionKey();
    ShowMessage();
}

// Upgrade points carry over one for one, without a rate.
void SyncStoredData::ConvertStats() {
    newMoney = Exchanged(currentMoney, MoneyExchangeRate);
    newExp = Exchanged(currentExp, ExpExchangeRate);
    PlayerInfoManager::SetMoney(newMoney);
    PlayerInfoManager::SetExperience(newExp);
    PlayerInfoManager::SetUpgradePoints(currentSP);
    // The old values are gone by now, so even amounts below the save step must reach the store.
    PlayerInfoManager::Instance()->SaveAllInfoValues();
}

void SyncStoredData::AddVersionKey() {
    Settings::SetString(VersionKeyHesh, VersionKey);
}

void SyncStoredData::ShowMessage() {
    debug->Text = fmt::format("old money {0}, new money {1} \n old exp {2}, new exp {3}", currentMoney, newMoney,
                              currentExp, newExp);
}

void SyncStoredData::ClearAllPrefs() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

}
