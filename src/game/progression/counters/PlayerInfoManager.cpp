/*
 * Holds the counters in a map and takes changes made in play along one path: ChangeInfoValue
 * applies the amount within the counter's limits, stores the counter if it has grown enough, then
 * calls its listeners. Two listeners of its own feed the lifetime totals from gem and money
 * changes. The step test sees growth alone, so spending reaches the profile when everything is
 * saved: on opening the pause panel, leaving the menu or world, app pause and quit. The static
 * accessors go through the registered instance, so OnCreated must have run before they are used.
 */
#include "game/progression/counters/PlayerInfoManager.h"

#include <algorithm>

#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/Singletons.h"
#include "game/core/profile/BaseProfile.h"
#include "game/ui/UIGame.h"

namespace Game {

namespace {

using Manager = PlayerInfoManager;

// Spares the profile a write for each small gain: after a save at 5000, Money is next written by
// the step rule at 6000 or more.
constexpr int LargeSaveStep = 1000;
constexpr PlayerInfoType NotClearedInfo[] = {PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney,
                                             PlayerInfoType::TotalSpentMoney, PlayerInfoType::TotalTimeInGame};

// Fields not named here keep the defaults of InfoItem: a range of 0 to 1,000,000, one bonus
// percent per VIP level and a save step of 1.
Manager::InfoItem ItemDefaultValues(PlayerInfoType type) {
    switch (type) {
        case PlayerInfoType::Money:
            return {.maxValue = Manager::MoneyMaxValue,
                    .vipMultipler = Manager::MoneyVipMultipler,
                    .changeToSave = LargeSaveStep};
        case PlayerInfoType::Experience:
            return {.vipMultipler = Manager::ExpVipMultipler, .changeToSave = LargeSaveStep};
        case PlayerInfoType::LvL: return {.currentValue = 1, .minValue = 1, .maxValue = Manager::LevelMaxValue};
        case PlayerInfoType::VipLvL: return {.maxValue = Manager::VipLvLmaxValue};
        case PlayerInfoType::TotalSpentMoney:
            // The lower bound is negative because this total runs downwards; with the default of 0
            // it could not leave zero. A multiplier of 0 keeps the VIP bonus out even when it is
            // asked for.
            return {.minValue = -Manager::UniversalMaxValue, .vipMultipler = 0, .changeToSave = LargeSaveStep};
        default: return {};
    }
}

std::string KeyOf(PlayerInfoType type) {
    return EnumName(type).append(Manager::SavedInfoSubstring);
}
bool IsMenuOrWorld(std::string_view scene) {
    return scene == "Menu" || scene == "Game";
}

}

float PlayerInfoManager::InfoItem::GetVipMult() const {
    return vipMultipler * static_cast<float>(VipLevel());
}

void PlayerInfoManager::InfoItem::ChangeCurrentValue(std::int64_t amount, bool useVipMultipler) {
    if (useVipMultipler) {
        const auto plain = static_cast<float>(amount);
        // The multiplier is a percentage added on top. At VIP level 3 Money has 10 * 3 = 30, so
        // 200 becomes 30 * 200 / 100 + 200 = 260.
        amount = static_cast<std::int64_t>(GetVipMult() * plain / 100 + plain);
    }
    lastValueChange = amount;
    currentValue = static_cast<int>(std::clamp<std::int64_t>(currentValue + amount, minValue, maxValue));
}

void PlayerInfoManager::OnCreated() {
    // An object that is refused registration stops here, with no subscriptions and no counters.
    if (!RegisterAcrossScenes(instance, *this)) return;
    Scenes::Loaded().Subscribe(this, &PlayerInfoManager::OnSceneLoaded);
    Scenes::Unloaded().Subscribe(this, &PlayerInfoManager::OnSceneUnloaded);
    InitInfoDictionary();
    ResetListeners();
}

void PlayerInfoManager::InitInfoDictionary() {
    const Settings::Batch batch;
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        InfoItem& item = InfoItems[type] = ItemDefaultValues(type);
        const std::int64_t stored = BaseProfile::ResolveValue(KeyOf(type), item.currentValue);
        // Loading as a change puts the stored number through the clamp: a stored level of 80 is a
        // change of 79 from 1 and ends at 50. No listener is called, so loading 500 gems does not
        // count them as received again.
        item.ChangeCurrentValue(stored - item.currentValue, false);
    }
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, std::int64_t amount, bool useVipMultipler) {
    InfoItems.at(type).ChangeCurrentValue(amount, useVipMultipler);
    CallChangeEvents(type);
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType type) {
    SaveItemInfoValue(type);
    infoEvents[type](GetInfoValue(type));
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener) {
    infoEvents[type].Subscribe(std::move(listener));
}

void PlayerInfoManager::ResetListeners() {
    // Listeners of the scene being left are dropped together with the manager's own two, which
    // must therefore be added again. Whatever outlives the scene has to subscribe anew.
    for (auto& [type, listeners] : infoEvents) listeners.Clear();
    AddOnValueChangedEvent(PlayerInfoType::Gems, {this, &PlayerInfoManager::SaveRecievedGems});
    AddOnValueChangedEvent(PlayerInfoType::Money, {this, &PlayerInfoManager::AddReceivedMoney});
}

void PlayerInfoManager::SaveRecievedGems(int) {
    const std::int64_t change = InfoItems.at(PlayerInfoType::Gems).lastValueChange;
    // Spending gives a negative change and is skipped, so the total does not fall. SetGems works
    // through the difference too: going from 50 to 80 adds 30 here.
    if (change > 0) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change);
}

void PlayerInfoManager::AddReceivedMoney(int) {
    const std::int64_t change = InfoItems.at(PlayerInfoType::Money).lastValueChange;
    if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change);
}

void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType type) {
    InfoItem& item = InfoItems.at(type);
    if (!item.AvaibleToSave()) return;
    BaseProfile::StoreValue(item.currentValue, KeyOf(type));
    item.OnValueSave();
}

void PlayerInfoManager::SaveAllInfoValues() {
    // Pause and quit can also reach an object that was refused registration; only the registered
    // one may write.
    if (instance != this) return;
    const Settings::Batch batch;
    for (const auto& [type, item] : InfoItems) BaseProfile::StoreValue(item.currentValue, KeyOf(type));
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        if (std::ranges::count(NotClearedInfo, type) == 0) BaseProfile::ClearValue(KeyOf(type));
    }
    // AllReceivedGems survives the loop above, and its step of 1 keeps the stored figure up to
    // date. Gems must be written after the loop, which clears it: a player who received 120 and
    // has 30 left starts again with 120.
    const int gemsEverReceived = BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(gemsEverReceived, KeyOf(PlayerInfoType::Gems));
    // Brings the live counters in line with the store; otherwise the next full save would write
    // the old values back.
    if (instance) instance->InitInfoDictionary();
}

void PlayerInfoManager::OnSceneLoaded(const std::string& scene) {
    const Ref<UIGame> hud = UIGame::Instance();
    if (hud && IsMenuOrWorld(scene)) hud->OnPausePanelOpen.SubscribeOnce(this, &PlayerInfoManager::OnPausePanelOpen);
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& scene) {
    if (!IsMenuOrWorld(scene)) return;
    ResetListeners();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnAppPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnAppQuit() {
    // Unloading the weapon puts the rounds in its cartridge back into the stored reserve.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->DefaultWeaponController) players->DefaultWeaponController->Deinitialization();
    SaveAllInfoValues();
}

}
