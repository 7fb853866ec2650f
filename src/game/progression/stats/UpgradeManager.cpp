/*
 * Spends upgrade points on stats. An element hands itself to the manager, which checks the points,
 * the level and the cap before it saves the new value, moves the element's bar and has the player
 * update its stats. The element recolours its button afterwards, whether or not the upgrade went
 * through.
 */
#include "game/progression/stats/UpgradeManager.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/stats/StatsManager.h"

namespace Game {

void UpgradeElement::OnStarted() {
    progressBar->SetValue(static_cast<float>(StatsManager::GetStat(stat)));
}

void UpgradeElement::Upgrade() {
    UpgradeManager::Instance()->Upgrade(*this);
    UpdateButtonImage();
}

void UpgradeElement::SwitchButton() {
    UpgradeManager::Instance()->SwitchBackground(panel);
}

void UpgradeElement::UpdateButtonImage() {
    constexpr float BlockedAlpha = 0.3f;
    const bool isAllowed = UpgradeManager::Instance()->EnoughLevelForStatUping(*this);
    // The tint only shows the block; the refusal itself happens in UpgradeManager::Upgrade.
    ButtonImage->Tint = Colors::White.WithAlpha(isAllowed ? 1 : BlockedAlpha);
}

void UpgradeManager::OnCreated() {
    if (!instance) instance = this;
}

void UpgradeManager::Upgrade(UpgradeElement& element) {
    if (PlayerInfoManager::UpgradePoints() <= 0 || !EnoughLevelForStatUping(element)) {
        return GameManager::DebugLog("Not enught upgrade points or not Enough Level For Stat Uping");
    }
    const int points = StatsManager::GetStat(element.stat) + 1;
    if (points > StatsMas::MaxPoints) return GameManager::DebugLog("max lvl for this stat");

    const Settings::Batch batch;
    PlayerInfoManager::AddUpgradePoints(-1);
    PlayerInfoManager::Instance()->SaveAllInfoValues();
    // This also initialises the shared StatsManager again, so its tables are current before the
    // player's update below.
    StatsManager::SaveStat(element.stat, points);
    element.progressBar->SetValue(static_cast<float>(points));
    PlayerManager::Instance()->Player->UpdateStats();
}

// The table is indexed by the points already spent: with {1, 3, 5} and one point spent, the next
// needs level 3. Reaching the last entry's level opens all stats, and an empty table sets no
// limit. The size check comes before the index, since a stat can have more points than the table
// has entries.
bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    if (LevelPerStatLevel.empty()) return true;
    const int level = PlayerInfoManager::Level();
    const auto spent = static_cast<std::size_t>(StatsManager::GetStat(element.stat));
    return level >= LevelPerStatLevel.back() || (spent < LevelPerStatLevel.size() && level >= LevelPerStatLevel[spent]);
}

void UpgradeManager::SwitchBackground(PanelsList panel) {
    for (const UpgradePanel& tab : Panels) {
        tab.OnState->SetActive(tab.type == panel);
        tab.OffState->SetActive(tab.type != panel);
    }
}

}
