#pragma once

#include "game/Game.h"
#include "game/input/Controls.h"

namespace Engine {
class Animator;
}

namespace Game {

/// The on-screen controls of one situation. While it is open its widgets hold their axis names.
class ControlPanel : public Component {
public:
    Game::ControlsType ControlsType = Game::ControlsType::None;

    Game::ControlsType GetPanelType() const { return ControlsType; }
    Ref<Animator> GetPanelAnimator() const;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    /// When the manager lists the panels as the HUD is set up, also those still hidden. A panel that others reach
    /// through a static handle takes it here, so that it is there before the panel is first shown.
    virtual void OnListed() {}
};

/// A panel within another, which the manager does not list.
class SubPanel : public ControlPanel {};

/// A panel that shows one of several at a time. It reopens on the one that it was left on.
class SubPanelsController : public ControlPanel {
public:
    std::vector<Ref<SceneObject>> ControlPanels;

    using ControlPanel::OnOpen;
    /// An index out of range changes nothing.
    void OnOpen(int index);

private:
    static void CheckControlPanel(SceneObject& panel, bool open);

    int currentPanelIndex = 0;
};

}
