#pragma once

#include <map>

#include "game/Game.h"
#include "game/progression/counters/PlayerInfoType.h"

namespace Game {

/// The player's whole-number counters, for the whole run. A counter is stored once it has grown by its save step; all
/// are stored whenever the game might be left. Amounts are 64-bit so that no sum overflows before it is clamped.
class PlayerInfoManager : public Component {
public:
    using OnInfoValueChanged = Callback<int>;

    static constexpr int UniversalMaxValue = 1'000'000;
    static constexpr int MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 50;
    static constexpr float MoneyVipMultipler = 10;
    static constexpr float ExpVipMultipler = 20;
    static constexpr std::string_view SavedInfoSubstring = "PlayerInfo";

    /// One counter with its rule.
    struct InfoItem {
        int currentValue = 0;
        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;  ///< Bonus percent per VIP level.
        int changeToSave = 1;
        int lastSavedValue = currentValue;
        std::int64_t lastValueChange = 0;  ///< After the bonus, before clamping.

        void ChangeCurrentValue(std::int64_t amount, bool useVipMultipler);
        float GetVipMult() const;
        bool AvaibleToSave() const { return currentValue - lastSavedValue >= changeToSave; }
        void OnValueSave() { lastSavedValue = currentValue; }
    };

    static Ref<PlayerInfoManager> Instance() { return instance; }

    static int Money() { return instance->GetInfoValue(PlayerInfoType::Money); }
    static int Gems() { return instance->GetInfoValue(PlayerInfoType::Gems); }
    static int Experience() { return instance->GetInfoValue(PlayerInfoType::Experience); }
    static int Level() { return instance->GetInfoValue(PlayerInfoType::LvL); }
    static int VipLevel() { return instance->GetInfoValue(PlayerInfoType::VipLvL); }
    static int UpgradePoints() { return instance->GetInfoValue(PlayerInfoType::UpgradePoints); }
    static int AllRecievedGems() { return instance->GetInfoValue(PlayerInfoType::AllReceivedGems); }
    static int TotalReceivedMoney() { return instance->GetInfoValue(PlayerInfoType::TotalReceivedMoney); }
    static int TotalSpentMoney() { return instance->GetInfoValue(PlayerInfoType::TotalSpentMoney); }
    static int TotalTimeInGame() { return instance->GetInfoValue(PlayerInfoType::TotalTimeInGame); }

    static void SetMoney(std::int64_t value) { instance->SetInfoValue(PlayerInfoType::Money, value); }
    static void SetGems(std::int64_t value) { instance->SetInfoValue(PlayerInfoType::Gems, value); }
    static void SetExperience(std::int64_t value) { instance->SetInfoValue(PlayerInfoType::Experience, value); }
    static void SetLevel(std::int64_t value) { instance->SetInfoValue(PlayerInfoType::LvL, value); }
    static void SetVipLevel(std::int64_t value) { instance->SetInfoValue(PlayerInfoType::VipLvL, value); }
    static void SetUpgradePoints(std::int64_t value) { instance->SetInfoValue(PlayerInfoType::UpgradePoints, value); }

    // Signed amounts without the VIP bonus. Use these in place of `SetMoney(Money() + amount)`, which can overflow.
    static void AddMoney(std::int64_t amount) { instance->ChangeInfoValue(PlayerInfoType::Money, amount); }
    static void AddGems(std::int64_t amount) { instance->ChangeInfoValue(PlayerInfoType::Gems, amount); }
    static void AddUpgradePoints(int amount) { instance->ChangeInfoValue(PlayerInfoType::UpgradePoints, amount); }

    int GetInfoValue(PlayerInfoType type) const { return InfoItems.at(type).currentValue; }
    void SetInfoValue(PlayerInfoType type, std::int64_t value) { ChangeInfoValue(type, value - GetInfoValue(type)); }
    /// Earnings pass `useVipMultipler`.
    void ChangeInfoValue(PlayerInfoType type, std::int64_t amount, bool useVipMultipler = false);
    int GetMaxValue(PlayerInfoType type) const { return InfoItems.at(type).maxValue; }
    /// The bonus percent at the current VIP level.
    float GetVipMult(PlayerInfoType type) const { return InfoItems.at(type).GetVipMult(); }
    void AddSpendMoney(int money) { ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money); }

    /// Called with the new value after every change, until the menu or the world is unloaded.
    void AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener);

    void SaveAllInfoValues();
    void OnPausePanelOpen() { SaveAllInfoValues(); }
    /// For a new game: only the lifetime totals stay, and the player gets back every gem ever received.
    static void ClearPlayerInfo();

protected:
    void OnCreated() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void InitInfoDictionary();
    void CallChangeEvents(PlayerInfoType type);
    void SaveItemInfoValue(PlayerInfoType type);
    void ResetListeners();
    void SaveRecievedGems(int);
    void AddReceivedMoney(int);
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);

    static inline Ref<PlayerInfoManager> instance;

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, Event<int>> infoEvents;
};

}
