/*
 * Leaves the scene through the asynchronous loader if one is set, and otherwise replaces it
 * directly.
 */
#include "game/core/flow/LoadSceneController.h"

#include <thread>

#include "game/core/flow/AsyncSceneLoader.h"
#include "game/core/flow/MApplication.h"

namespace Game {

namespace {

constexpr std::chrono::milliseconds PauseBeforeLoad{500};

}

void LoadSceneController::DelayLoad() {
    if (Loader) return Loader->LoadScene(EnumName(SceneToLoad));
    // None leaves the stored state alone, so that a request made elsewhere is not wiped out.
    if (MenuState != Constants::MenuState::None) MApplication::instance().MenuState = MenuState;
    LoadDirectly(SceneToLoad);
}

void LoadSceneController::LoadDirectly(Constants::Scenes scene) {
    std::this_thread::sleep_for(PauseBeforeLoad);
    Scenes::Load(EnumName(scene));
}

}
