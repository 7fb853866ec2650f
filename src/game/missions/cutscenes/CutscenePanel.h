#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

class MenuPanelManager;

/// The full-screen panel that takes the HUD's place while a cutscene runs. Its image is what the fades colour.
class CutscenePanel : public Component {
public:
    Ref<Animator> CutsceneAnimator;
    Ref<Animator> mainAnimator;  ///< The HUD's.
    Ref<MenuPanelManager> MenuManager;

    /// The panel is hidden until its first cutscene, so it is looked for among the hidden too.
    static Ref<CutscenePanel> Instance() {
        return instance ? instance : instance = Scenes::Find<CutscenePanel>(Inactive::Include);
    }

    void Open();
    void Close();
    /// Whether a cutscene still holds the screen.
    bool IsOpen() const { return open; }

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<CutscenePanel> instance;
    bool open = false;
};

}
