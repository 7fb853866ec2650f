#pragma once

#include "engine/input/Keyboard.h"
#include "game/Game.h"

namespace Engine {
class Animator;
class Label;
class Slider;
}

namespace Game {

class MenuPanelManager;

/// The root of the world's interface: pausing, leaving for the menu, and the end of a level.
class UIGame : public Component {
public:
    Key ScreenshotKey = Keys::Keypad0;
    Key PauseKey = Keys::KeypadPeriod;  ///< Freezes a development build.
    bool HDScreenshots = false;

    Ref<MenuPanelManager> PanelManager;
    Ref<Animator> GamePanel;  ///< The HUD.
    Ref<Animator> PausePanel;
    Ref<Animator> LoosePanel;
    Ref<Animator> WinPanel;
    Ref<SceneObject> achievmentUI;  ///< With the children "Picture" and "AchevmentNameText".

    // Optional readouts.
    Ref<Label> Timer;
    Ref<Label> Score;
    Ref<Slider> ProgeressBar;
    Ref<Slider> HpBar;

    Event<> OnPausePanelOpen;  ///< At every `Pause`, whichever panel follows.
    Event<> OnExitInMenu;

    /// None outside the world.
    static Ref<UIGame> Instance() { return instance; }
    static bool IsCompleted() { return *_isCompleted; }

    /// Opens no panel.
    void Pause();
    void Resume();
    /// Asks first.
    void ExitInMenu();

    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }
    /// Only the first call in a scene counts.
    void Complete(bool won, int starsCount);

    void SetProgress(float value);
    void SetHP(float value);
    void SetTime(double seconds);
    void SetScore(int score);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void LeaveForMenu();

    static inline Ref<UIGame> instance;
    static inline PerRun<bool> _isCompleted;
};

/// The stars of the win panel.
class WinnerStarsController : public Component {
public:
    std::vector<Ref<SceneObject>> Stars;

    /// Shows the first ones, and hides none.
    void SetStarts(int starsCount);

protected:
    void OnCreated() override;
};

}
