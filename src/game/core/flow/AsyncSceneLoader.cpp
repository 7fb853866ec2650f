/*
 * A load request starts a repeating timer that turns the spinner's angle and a routine that loads
 * the scene and copies its progress. The late-frame pass only reads these values and the loading
 * flag, and draws them.
 */
#include "game/core/flow/AsyncSceneLoader.h"

#include "engine/ui/controls/Slider.h"

namespace Game {

namespace {

constexpr float StartDelay = 0.5f;
constexpr float SpinPeriod = 0.1f;
constexpr float SpinStep = 5;

}

void AsyncSceneLoader::LoadScene(std::string sceneName) {
    // A second request during a load is dropped, whichever scene it names.
    if (std::exchange(loading, true)) return;
    Every(StartDelay, SpinPeriod, &AsyncSceneLoader::Inscreace);
    Start(LoadNewScene(std::move(sceneName)));
}

Routine AsyncSceneLoader::LoadNewScene(std::string sceneName) {
    co_await Seconds(StartDelay);
    const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync(sceneName);
    while (!load->IsDone) {
        progress = load->Progress;
        co_await NextFrame();
    }
    loading = false;
}

void AsyncSceneLoader::Inscreace() {
    angle -= SpinStep;
}

void AsyncSceneLoader::ShowElements() {
    Back->SetActive(loading);
    if (!loading) return;
    Bar->SetValue(progress);
    Spinner->SetLocalRotation(Euler(0, 0, -angle));
}

}
