#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Assets.h"
#include "game/Game.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/GameMode.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
class Slider;
}

namespace Game {

class MenuPanelManager;
class ScalableElement;
class GameModeInfo;

/// How a mode looks on the choice panel: its name, text, icon, result table and the icons of the player's progress.
class VisualGameMode {
public:
    struct ProgressStage {
        SpritePtr m_Icon;
        float m_MinThreshold = 0;
    };

    std::string m_ModeName;
    std::string m_Description;
    GameModePtr m_gameMode;
    std::optional<ResultTableObject> m_DefaultTable;
    std::string TableKey;  ///< The stored best: "WaveKey" or "SurvivalKey".
    float DefaultValue = 0;
    SpritePtr m_Icon;
    std::vector<ProgressStage> progressStages;

    /// None without a key.
    PlayerInfo* GetPlayerInfo();
    /// A new table of the default lines and the player's best at every call; none without a default or a key.
    ResultTablePtr ResultTable();
    /// The stage of the greatest threshold that the best has reached.
    SpritePtr ProgressIcon();
    const GameModePtr& Mode() const { return m_gameMode; }

private:
    std::optional<PlayerInfo> m_PlayerInfo;
};

using VisualGameModePtr = std::shared_ptr<VisualGameMode>;

/// One row of a result table.
class ResultElement : public Component {
public:
    Ref<Label> m_NameText;
    Ref<Label> m_ResultText;

    void SetResult(const ResultLine& line) { SetResult(line.Name, line.Result); }
    void SetResult(const std::string& name, float result);
};

/// Fills rows from a table, the best on top, adding rows from a template when the lines outnumber them.
class ResultRows {
public:
    Ref<SceneObject> GroupContainer;
    Template PrototypeElement;
    std::vector<Ref<ResultElement>> ResultElements;

protected:
    void Fill(const ResultTable& table);
    void HideAll();
};

class ResultTableShower : public Component, public ResultRows {
public:
    void ShowTable(const ResultTablePtr& table);
};

/// A mode's button on the choice panel.
class GameModeButton : public Component {
public:
    Ref<Button> m_Button;
    Ref<Image> m_ModeIcon;
    Ref<Label> m_NameText;
    Ref<Image> m_ProgressIcon;
    Ref<ScalableElement> m_ScalableElement;

    GameModePtr Mode() const { return m_visualGameMode ? m_visualGameMode->Mode() : nullptr; }
    const VisualGameModePtr& VisualMode() const { return m_visualGameMode; }
    void SetVisualMode(VisualGameModePtr mode);
    Ref<Button> GetButton() const { return m_Button; }
    void SetSelecteStatus(bool selected);

protected:
    void OnActivated() override;

private:
    void Refresh();

    VisualGameModePtr m_visualGameMode;
};

/// The choice of a mode, with its description and result table, and the buttons that start and leave.
class ChooseGameModePanel : public Component {
public:
    Ref<Label> m_Description;
    Ref<ResultTableShower> m_ResultTableShower;
    std::vector<Ref<GameModeButton>> m_GameModeButtons;

    void SelectGameModeButton(Ref<GameModeButton> button);
    void StartGame();
    void RestartGame();
    void EndGame();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    Ref<GameModeButton> lastSelected;
};

/// What a finished game scored, and the table it now stands in.
class GameModeResultPanel : public Component, public ResultRows {
public:
    static constexpr std::string_view DefaultTitle = "Your result is";
    static constexpr std::string_view RecordTitle = "New Record!";

    Ref<Label> m_TitleText;
    Ref<Label> m_NumericalResultText;

    void UpdateResult();
    void ShowTable();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// The arena interface: opens the choice panel at the arena's entry and the result panel at a game's end.
class GameModeUI : public Component {
public:
    Ref<MenuPanelManager> m_ParrentPanelManager;
    Ref<MenuPanelManager> m_PanelManager;
    Ref<ChooseGameModePanel> m_ChoosePanel;
    Ref<GameModeResultPanel> m_ResultPanel;
    Ref<Animator> m_ChoosePanelAnimator;
    Ref<Animator> m_ResultPanelAnimator;

    void ShowChoosePanel();
    void ShowResultPanel();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OpenSelf();

    Ref<Animator> myAnimator;
};

/// The HUD's part of a mode, chosen by the mode that runs.
class InfoManager : public Tracked {
public:
    GameModePtr ManagmentObject;

    virtual bool IsProcess(const GameModePtr& mode) const { return mode == ManagmentObject; }
    virtual void BeginProcess(GameModeInfo*) {}
    virtual void UpdateProcess(GameModeInfo*) {}
    virtual void EndProcess(GameModeInfo*) {}
};

using InfoManagerPtr = std::shared_ptr<InfoManager>;

/// The survival clock in minutes and seconds, and the poison bar.
class SurvivalInfoManager : public InfoManager {
public:
    static constexpr std::string_view MinutesString = " M ";
    static constexpr std::string_view SecondsString = " S ";
    static constexpr std::string_view SliderTextTitle = "Zombie Posion";

    void BeginProcess(GameModeInfo* panel) override;
    void UpdateProcess(GameModeInfo* panel) override;
    void EndProcess(GameModeInfo* panel) override;

    /// "2 M 5 S " for 125 s, "45 S " for 45 s.
    static std::string TimeText(int seconds);

private:
    int UIMinutes = -1;
    int UISeconds = -1;
};

/// The wave, counted from 1.
class WaveInfoManager : public InfoManager {
public:
    static constexpr std::string_view WaveString = " Wave";

    void BeginProcess(GameModeInfo* panel) override;
    void EndProcess(GameModeInfo* panel) override;

private:
    void UpdateWave(int wave);

    Ref<GameModeInfo> InfoPanel;
};

/// The HUD readout of the running mode.
class GameModeInfo : public Component {
public:
    Ref<Label> m_TextInfo;
    Ref<Slider> m_SliderInfo;
    Ref<Label> m_SliderText;
    std::vector<InfoManagerPtr> Managers;

    Ref<Label> TextInfo() const { return m_TextInfo; }
    Ref<Slider> SliderInfo() const { return m_SliderInfo; }
    Ref<Label> SliderText() const { return m_SliderText; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ChangeMode(GameModePtr mode);
    void Activated();
    void Deactivated();
    void EndAll();

    std::vector<InfoManagerPtr> ActivaManagers;
};

}
