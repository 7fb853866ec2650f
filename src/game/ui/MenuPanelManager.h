#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Keeps one of several panels open. A panel is known by its animator. An audio source beside it is the switch sound.
class MenuPanelManager : public Component {
public:
    static constexpr const char* AnimKey = "Open";

    Ref<Animator> FirstOpen;

    /// None closes the open panel.
    void OpenPanel(Ref<Animator> panel);
    /// Toggles between `panel` and `FirstOpen`, without the opening animation.
    void SwitchPanel(Ref<Animator> panel);
    void CloseCurrentPanel();
    Ref<Animator> GetCurrentPanel() const { return _currentPanelAnimator; }

    void ResetSaves();
    void ExitApplication();

protected:
    void OnStarted() override;

private:
    /// Closes the open panel and shows `panel`, playing its opening animation if `animated`.
    void ShowInstead(Ref<Animator> panel, bool animated);
    void PlaySwitchSound();

    Ref<Animator> _currentPanelAnimator;
};

}
