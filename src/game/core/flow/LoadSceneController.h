#pragma once

#include "game/Game.h"
#include "game/core/flow/Constants.h"

namespace Game {

class AsyncSceneLoader;

/// A way to another scene, for buttons and panels.
class LoadSceneController : public Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;  ///< Passed on only without a loader.
    Ref<AsyncSceneLoader> Loader;
    float Delay = 0;  ///< Seconds of game time.

    void Load() { After(Delay, &LoadSceneController::DelayLoad); }
    void DelayLoad();

    /// Holds the frame for half a second, in which the last tap is heard out, and then replaces the scene.
    static void LoadDirectly(Constants::Scenes scene);
};

}
