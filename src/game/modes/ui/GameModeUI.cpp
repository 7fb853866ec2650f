/*
 * Drives the arena's panels and the readout shown while a mode runs. Choosing a button makes its
 * mode the manager's current one and shows that mode's table and description; StartGame then
 * activates or restarts the game. The manager's final event opens the result panel, which takes
 * its numbers from PlayerInfo. Separately, GameModeInfo follows the manager's events: it begins
 * the info managers that accept the current mode, updates them every frame and ends them before
 * others begin.
 */
#include "game/modes/ui/GameModeUI.h"

#include <algorithm>

#include <fmt/format.h>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/MenuPanelManager.h"
#include "game/ui/widgets/ScalableElement.h"

namespace Game {

namespace {

void Show(const Ref<Component>& widget, bool shown) {
    if (widget) widget->Object().SetActive(shown);
}

void Write(const Ref<Label>& label, std::string text) {
    if (label) label->Text = std::move(text);
}

}

PlayerInfo* VisualGameMode::GetPlayerInfo() {
    if (TableKey.empty()) return nullptr;
    // Made on first use and then kept: a TableKey changed afterwards is not picked up.
    if (!m_PlayerInfo) m_PlayerInfo.emplace(TableKey, DefaultValue);
    return &*m_PlayerInfo;
}

ResultTablePtr VisualGameMode::ResultTable() {
    PlayerInfo* info = GetPlayerInfo();
    if (!info || !m_DefaultTable) return nullptr;
    ResultTablePtr table = m_DefaultTable->GetResultTable();
    // The line goes into the table just obtained, so GetResultTable must give a fresh one, or the
    // player's lines would pile up among the defaults.
    table->Add({std::string(PlayerInfo::PlayerName), info->Value()});
    return table;
}

SpritePtr VisualGameMode::ProgressIcon() {
    PlayerInfo* info = GetPlayerInfo();
    if (!info) return nullptr;
    const float best = info->Value();
    const ProgressStage* reached = nullptr;
    // Stages may stand in any order: with thresholds 10, 0 and 5 and a best of 7, the one at 5
    // wins. Of equal thresholds the later one wins, and those below -1 are skipped.
    for (const ProgressStage& stage : progressStages) {
        if (stage.m_MinThreshold < -1 || stage.m_MinThreshold > best) continue;
        if (!reached || stage.m_MinThreshold >= reached->m_MinThreshold) reached = &stage;
    }
    return reached ? reached->m_Icon : nullptr;
}

void ResultElement::SetResult(const std::string& name, float result) {
    Write(m_NameText, name);
    Write(m_ResultText, fmt::format("{:g}", result));
}

void ResultRows::HideAll() {
    for (const Ref<ResultElement>& row : ResultElements) Show(row, false);
}

void ResultRows::Fill(const ResultTable& table) {
    const std::vector<ResultLine> lines = table.ResultLines();
    const int count = static_cast<int>(lines.size());
    // Every missing row is made at once, so that no line is left out.
    while (static_cast<int>(ResultElements.size()) < count && PrototypeElement && GroupContainer) {
        SceneObject& row = PrototypeElement.Instantiate(*GroupContainer);
        ResultElements.push_back(row.Get<ResultElement>());
    }
    for (int i = 0; i < static_cast<int>(ResultElements.size()); ++i) {
        const Ref<ResultElement>& row = ResultElements[i];
        if (!row) continue;
        if (i >= count) {
            Show(row, false);
            continue;
        }
        row->SetResult(lines[table.IsInvers() ? i : count - 1 - i]);
        Show(row, true);
    }
}

void ResultTableShower::ShowTable(const ResultTablePtr& table) {
    if (!table) {
        HideAll();
        return;
    }
    Fill(*table);
}

void GameModeButton::SetVisualMode(VisualGameModePtr mode) {
    m_visualGameMode = std::move(mode);
    Refresh();
}

void GameModeButton::Refresh() {
    if (!m_visualGameMode) return;
    if (m_ModeIcon) m_ModeIcon->Sprite = m_visualGameMode->m_Icon;
    Write(m_NameText, m_visualGameMode->m_ModeName);
}

void GameModeButton::OnActivated() {
    if (!m_ProgressIcon || !m_visualGameMode) return;
    // Worked out anew at each activation, since the best may have changed in between; with no
    // stage reached the image is hidden.
    const SpritePtr icon = m_visualGameMode->ProgressIcon();
    m_ProgressIcon->Sprite = icon;
    Show(m_ProgressIcon, icon != nullptr);
}

void GameModeButton::SetSelecteStatus(bool selected) {
    if (m_ScalableElement) m_ScalableElement->SetSelectStatus(selected);
}

void ChooseGameModePanel::OnCreated() {
    for (const Ref<GameModeButton>& button : m_GameModeButtons) {
        if (button && button->m_Button) {
            button->m_Button->Clicked.Subscribe(this, [this, button] { SelectGameModeButton(button); });
        }
    }
}

void ChooseGameModePanel::OnActivated() {
    // A mode whose button has been taken off the list since (the finished training) is not chosen again unseen.
    const auto shown = [](const Ref<GameModeButton>& button) { return button && button->Object().IsActiveSelf(); };
    if (lastSelected && !shown(lastSelected)) {
        const auto first = std::ranges::find_if(m_GameModeButtons, shown);
        if (first != m_GameModeButtons.end()) lastSelected = *first;
    }
    if (!lastSelected && !m_GameModeButtons.empty()) lastSelected = m_GameModeButtons.front();
    if (lastSelected) SelectGameModeButton(lastSelected);
}

void ChooseGameModePanel::SelectGameModeButton(Ref<GameModeButton> button) {
    if (!button) return;
    Manager::CurrentMod(button->Mode());
    const VisualGameModePtr& visual = button->VisualMode();
    if (m_ResultTableShower) m_ResultTableShower->ShowTable(visual ? visual->ResultTable() : nullptr);
    for (const Ref<GameModeButton>& other : m_GameModeButtons) {
        if (other) other->SetSelecteStatus(other == button);
    }
    // A button without a visual mode hides the table rows but leaves the last description
    // standing.
    if (visual) Write(m_Description, visual->m_Description);
    lastSelected = button;
}

void ChooseGameModePanel::StartGame() {
    if (Manager::IsActivated()) {
        Manager::Restart();
    } else {
        Manager::Activate();
    }
}

void ChooseGameModePanel::RestartGame() {
    Manager::Restart();
}

void ChooseGameModePanel::EndGame() {
    Manager::Deactivate();
}

void GameModeResultPanel::OnActivated() {
    // Shown at once from what is stored, and again on the events, so a score or table that settles
    // after the panel opens still appears.
    UpdateResult();
    ShowTable();
    PlayerInfo::OnChangeLastResult().SubscribeOnce(this, &GameModeResultPanel::UpdateResult);
    PlayerInfo::OnTableUpdate().SubscribeOnce(this, &GameModeResultPanel::ShowTable);
}

void GameModeResultPanel::OnDeactivated() {
    PlayerInfo::OnChangeLastResult().Unsubscribe(this, &GameModeResultPanel::UpdateResult);
    PlayerInfo::OnTableUpdate().Unsubscribe(this, &GameModeResultPanel::ShowTable);
}

void GameModeResultPanel::UpdateResult() {
    using State = ArenaTutorial::TutorialState;
    const State state = ArenaTutorial::State();
    // Killed in the tutorial's fight, the player has beaten nobody.
    if (state == State::WinArena) {
        Write(m_TitleText, std::string(DefaultTitle));
        Write(m_NumericalResultText, "0");
        return;
    }
    // Any other tutorial state counts as a win, and the last result is not read.
    if (state != State::None) {
        Write(m_TitleText, "Victory");
        Write(m_NumericalResultText, "You beat the zombies");
        return;
    }
    // Rounded down, so 12.9 shows as 12.
    Write(m_NumericalResultText, fmt::format("{}", static_cast<int>(std::floor(PlayerInfo::LastResult()))));
    Write(m_TitleText, std::string(PlayerInfo::LastIsRecord() ? RecordTitle : DefaultTitle));
}

void GameModeResultPanel::ShowTable() {
    // Without a table the rows stay as they were, unlike in ResultTableShower, which hides them.
    if (const ResultTablePtr table = PlayerInfo::CurrentTable()) Fill(*table);
}

void GameModeUI::OnCreated() {
    myAnimator = Object().Get<Animator>();
    // Subscribed from creation to destruction rather than while active, because the event has to
    // open this interface when it is hidden.
    Manager::OnFinal().Subscribe(this, &GameModeUI::ShowResultPanel);
}

void GameModeUI::OnDestroyed() {
    Manager::OnFinal().Unsubscribe(this, &GameModeUI::ShowResultPanel);
}

void GameModeUI::OpenSelf() {
    if (Object().IsActive()) return;
    // A panel that is hidden at the start has not been created yet.
    if (!myAnimator) myAnimator = Object().Get<Animator>();
    if (myAnimator && m_ParrentPanelManager) {
        m_ParrentPanelManager->OpenPanel(myAnimator);
    } else {
        Object().SetActive(true);
    }
}

void GameModeUI::ShowChoosePanel() {
    // Without a parent manager this object is not opened here, whereas ShowResultPanel opens it in
    // either case.
    if (m_ParrentPanelManager) OpenSelf();
    if (m_PanelManager) m_PanelManager->OpenPanel(m_ChoosePanelAnimator);
}

void GameModeUI::ShowResultPanel() {
    OpenSelf();
    if (m_PanelManager) m_PanelManager->OpenPanel(m_ResultPanelAnimator);
}

std::string SurvivalInfoManager::TimeText(int seconds) {
    // There are no hours: 3600 s gives "60 M 0 S ".
    if (seconds >= 60) return fmt::format("{}{}{}{}", seconds / 60, MinutesString, seconds % 60, SecondsString);
    return fmt::format("{}{}", seconds, SecondsString);
}

void SurvivalInfoManager::BeginProcess(GameModeInfo* panel) {
    // No real time matches -1, so the first update writes the text even at 0 s.
    UIMinutes = UISeconds = -1;
    if (!panel) return;
    Write(panel->TextInfo(), "");
    Show(panel->TextInfo(), true);
    if (const Ref<Slider> slider = panel->SliderInfo()) {
        const float full = *ZombiePosionTimer::ActivateValue;
        // A limit of zero shows an empty bar instead of dividing by it.
        slider->SetValue(full > 0 ? ZombiePosionTimer::Value() / full : 0);
        Show(slider, true);
    }
    Write(panel->SliderText(), std::string(SliderTextTitle));
    Show(panel->SliderText(), true);
}

void SurvivalInfoManager::UpdateProcess(GameModeInfo* panel) {
    const int seconds = SurvivalTimer::CurrentTimeToInt();
    // The text is built only when the shown second changes, not every frame.
    if (seconds / 60 != UIMinutes || seconds % 60 != UISeconds) {
        UIMinutes = seconds / 60;
        UISeconds = seconds % 60;
        if (panel) Write(panel->TextInfo(), TimeText(seconds));
    }
    const Ref<Slider> slider = panel ? panel->SliderInfo() : nullptr;
    if (!slider) return;
    const float level = ZombiePosionTimer::Value();
    const float full = *ZombiePosionTimer::ActivateValue;
    // At level 0 the bar empties too, after a hit or a restart.
    if (level <= 0) {
        if (slider->Value() != 0) slider->SetValue(0);
    } else if (!ZombiePosionTimer::Activate()) {
        // Below the limit the bar shows the share reached: level 15 of 30 gives 0.5. Once
        // Activate() holds, it is pinned at 1.
        slider->SetValue(level / full);
    } else if (slider->Value() != 1) {
        slider->SetValue(1);
    }
}

void SurvivalInfoManager::EndProcess(GameModeInfo* panel) {
    if (!panel) return;
    Show(panel->TextInfo(), false);
    Show(panel->SliderInfo(), false);
    Show(panel->SliderText(), false);
}

void WaveInfoManager::BeginProcess(GameModeInfo* panel) {
    // Set before UpdateWave, which receives only the wave number and finds the label through this
    // field. The direct call below then shows the current wave without waiting for the next event.
    InfoPanel = panel;
    ArenaWave::OnNumberUpdate().SubscribeOnce(this, &WaveInfoManager::UpdateWave);
    UpdateWave(ArenaWave::Number());
    if (panel) Show(panel->TextInfo(), true);
}

void WaveInfoManager::UpdateWave(int wave) {
    // Wave 0 reads "1 Wave".
    if (InfoPanel) Write(InfoPanel->TextInfo(), fmt::format("{}{}", wave + 1, WaveString));
}

void WaveInfoManager::EndProcess(GameModeInfo* panel) {
    InfoPanel = panel;
    ArenaWave::OnNumberUpdate().Unsubscribe(this, &WaveInfoManager::UpdateWave);
    if (panel) Show(panel->TextInfo(), false);
}

void GameModeInfo::OnCreated() {
    Manager::OnChangeGameMode().Subscribe(this, &GameModeInfo::ChangeMode);
    Manager::OnActivate().Subscribe(this, &GameModeInfo::Activated);
    Manager::OnDeactivate().Subscribe(this, &GameModeInfo::Deactivated);
}

void GameModeInfo::OnDestroyed() {
    Manager::OnChangeGameMode().UnsubscribeAll(this);
    Manager::OnActivate().UnsubscribeAll(this);
    Manager::OnDeactivate().UnsubscribeAll(this);
}

void GameModeInfo::OnActivated() {
    Activated();
}

void GameModeInfo::Activated() {
    // Takes the same path as a mode change, so a readout activated in the middle of a game starts
    // its managers too.
    ChangeMode(Manager::CurrentMod());
}

void GameModeInfo::EndAll() {
    // Walks a copy, so a callback that changes ActivaManagers cannot invalidate the loop; the
    // copied pointers also keep each manager alive until its call returns.
    for (const InfoManagerPtr& manager : std::vector(ActivaManagers)) manager->EndProcess(this);
    ActivaManagers.clear();
}

void GameModeInfo::ChangeMode(GameModePtr mode) {
    // Before the game is active a choice of mode has no effect here; Activated repeats the call
    // later.
    if (!Manager::IsActivated()) return;
    // The old managers end first because they share the widgets: ended afterwards, the survival
    // manager would hide the text that the wave manager has just shown.
    EndAll();
    if (!mode) return;
    for (const InfoManagerPtr& manager : Managers) {
        if (!manager || !manager->IsProcess(mode)) continue;
        // Listed before it begins, so that an EndAll reached from BeginProcess ends it too.
        ActivaManagers.push_back(manager);
        manager->BeginProcess(this);
    }
}

void GameModeInfo::Deactivated() {
    EndAll();
}

void GameModeInfo::OnFrame() {
    // A copy for the same reason as in EndAll: an update that leads to a mode change clears the
    // list.
    for (const InfoManagerPtr& manager : std::vector(ActivaManagers)) manager->UpdateProcess(this);
}

}
