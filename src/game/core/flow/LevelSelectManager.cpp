/*
 * Builds the level menu from the stored records and acts on the level chosen. A button hands its
 * number to SelectLevel through the callback it got in Init. SelectLevel records the level, opens
 * the loading panel, asks for an ad and schedules LoadLevel.
 */
#include "game/core/flow/LevelSelectManager.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/core/GameManager.h"
#include "game/core/flow/MApplication.h"
#include "game/progression/ads/AdsManager.h"
#include "game/ui/MenuPanelManager.h"

namespace Game {

namespace {

constexpr float LoadDelay = 0.5f;

}

void LevelButtonController::Init(LevelSelected levelSelected, const LevelInfo& info, int level) {
    _levelSelected = std::move(levelSelected);
    _level = level;
    if (info.IsAvailable) {
        ShowStars(Stars, info.StarsCount);
    } else {
        // A locked level keeps its stars as the prefab has them, but still gets its number.
        Button->Interactable = false;
    }
    LevelText->Text = std::to_string(level);
}

void LevelSelectManager::OnCreated() {
    // Runs before any button reads its record, as a fresh profile has every level locked. The star
    // count is written back unchanged.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(1); !first.IsAvailable) {
        first.IsAvailable = true;
        LevelsProfile::SetLevelInfo(1, first);
    }
    if (!LevelButtonPrefab) return;
    for (int level = 1; level <= LevelsCount; ++level) {
        SceneObject& button = LevelButtonPrefab.Instantiate(Object());
        button.Get<LevelButtonController>()->Init({this, &LevelSelectManager::SelectLevel},
                                                  LevelsProfile::GetLevelInfo(level), level);
        button.SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    GameManager::DebugLog("Selected level = {}", level);
    MApplication::instance().CurrentLevel = level;
    MenuPanelManager->OpenPanel(LoadingPanel);
    AdsManager::ShowFullscreenAd();
    After(LoadDelay, &LevelSelectManager::LoadLevel);
}

void LevelSelectManager::LoadLevel() {
    Scenes::Load(EnumName(Constants::Scenes::Game));
}

}
