#pragma once

#include "game/Game.h"

namespace Engine {
class Slider;
}

namespace Game {

/// Loads a scene over several frames behind a spinner and a progress bar.
class AsyncSceneLoader : public Component {
public:
    Ref<SceneObject> Back;  ///< All that is shown while loading.
    Ref<SceneObject> Spinner;
    Ref<Slider> Bar;

    void LoadScene(std::string sceneName);

protected:
    void OnLateFrame() override { ShowElements(); }

private:
    Routine LoadNewScene(std::string sceneName);
    void ShowElements();
    void Inscreace();

    bool loading = false;
    float progress = 0;
    float angle = 0;  ///< Degrees, clockwise.
};

}
