#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

class LoadSceneController;
class MenuPanelManager;

/// The title menu's two questions.
class UIMenu : public Component {
public:
    Ref<MenuPanelManager> PanelManager;
    Ref<LoadSceneController> SceneController;  ///< Loads the world.
    Ref<Animator> LoadingPanel;
    Ref<SceneObject> Background1;  ///< Hidden when a new game starts.

    void StartNewGame();
    void CloseApplication();

private:
    void WipeAndLoad();
};

}
