/*
 * Connects the world's interface to pausing, scene changes and level results. Creating it resumes
 * the game and clears the completion flag, so each new scene starts afresh. Finishing a level
 * pauses the game and opens the matching panel, and a win also shows stars and updates the stored
 * levels. Leaving for the menu goes through the yes/no dialog, whose yes action raises the exit
 * event before loading.
 */
#include "game/ui/UIGame.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/platform/Device.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/core/GameplayUtils.h"
#include "game/core/flow/LevelsProfile.h"
#include "game/core/flow/LoadSceneController.h"
#include "game/core/flow/MApplication.h"
#include "game/ui/MenuPanelManager.h"
#include "game/ui/UniversalYesNoPanel.h"

namespace Game {

namespace {

void RecordWin(int level, int starsCount) {
    // Only a better result is stored: with 2 stars saved, a win with 1 changes nothing and a win
    // with 3 replaces them.
    if (LevelInfo won = LevelsProfile::GetLevelInfo(level); won.StarsCount < starsCount) {
        won.StarsCount = starsCount;
        LevelsProfile::SetLevelInfo(level, won);
    }
    // A level that is already available is left alone, since writing this fresh record would
    // discard the stars stored for it.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable)
        LevelsProfile::SetLevelInfo(level + 1, {.IsAvailable = true});
}

}

void UIGame::OnCreated() {
    GameplayUtils::ResumeGame();
    _isCompleted = false;
    instance = this;
}

void UIGame::OnFrame() {
    if (Keyboard::WentDown(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    if (Keyboard::WentDown(PauseKey) && Device::Current().IsDevelopmentBuild) GameplayUtils::PauseGame();
}

void UIGame::Pause() {
    // Listeners hear of the pause before the game is actually paused.
    OnPausePanelOpen();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
}

void UIGame::ExitInMenu() {
    UniversalYesNoPanel::Instance()->DisplayOffer("Exit game", "Are you sure?", {this, &UIGame::LeaveForMenu});
}

void UIGame::LeaveForMenu() {
    OnExitInMenu();
    LoadSceneController::LoadDirectly(Constants::Scenes::Menu);
}

void UIGame::Complete(bool won, int starsCount) {
    // The flag is set by the first result, so a loss reported after a win can't open a second
    // panel or record anything.
    if (std::exchange(*_isCompleted, true)) return;
    GameplayUtils::PauseGame();

    const Ref<Animator> panel = won ? WinPanel : LoosePanel;
    PanelManager->OpenPanel(panel);
    // The panel itself must be set, while its jingle and its star display are optional.
    if (const Ref<AudioSource> jingle = panel->Object().Get<AudioSource>()) jingle->Play();
    if (!won) return;

    if (const auto stars = panel->Object().Get<WinnerStarsController>()) stars->SetStarts(starsCount);
    RecordWin(MApplication::instance().CurrentLevel, starsCount);
}

void UIGame::SetProgress(float value) {
    if (ProgeressBar) ProgeressBar->SetValue(value);
}

void UIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}

void UIGame::SetTime(double seconds) {
    if (Timer) Timer->Text = Format::Stopwatch(seconds);
}

void UIGame::SetScore(int score) {
    if (Score) Score->Text = std::to_string(score);
}

void WinnerStarsController::OnCreated() {
    // All stars start hidden because `SetStarts` only ever reveals them.
    for (const Ref<SceneObject>& star : Stars) star->SetActive(false);
}

void WinnerStarsController::SetStarts(int starsCount) {
    ShowStars(Stars, starsCount);
}

}
