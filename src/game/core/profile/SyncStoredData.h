#pragma once

#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Game {

/// Converts a profile of the older layout, once, and stamps it with the current version.
class SyncStoredData : public Component {
public:
    static constexpr std::string_view VersionKeyHesh = "VersionKey";  ///< A plain setting.

    bool work = false;
    std::string VersionKey;
    float MoneyExchangeRate = 1;
    float ExpExchangeRate = 1;
    Ref<Label> debug;  ///< Shows the report.
    Ref<SceneObject> Panel;

    void ClearAllPrefs();

protected:
    void OnStarted() override;

private:
    bool UserHaventActualVersionKey();
    bool HaveDataForSave();
    void UpdateData();
    void ConvertStats();
    void AddVersionKey();
    void ShowMessage();
    void DisablePanel() { Panel->SetActive(false); }

    std::int64_t currentMoney = 0;  ///< With the refund for old weapons.
    int currentSP = 0;
    int currentExp = 0;
    int newMoney = 0;
    int newExp = 0;
};

}
