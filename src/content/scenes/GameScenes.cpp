#include "content/scenes/GameScenes.h"

#include "content/scenes/Layers.h"

namespace Content {

void SetUpGame() {
    SetUpLayers();
    SetUpComponentOrder();
    Scenes::Define("Menu", BuildMenuScene);
    Scenes::Define("PerformanceDetecting", BuildBenchmarkScene);
    Scenes::Define("Game", GameSceneStages());
}

}
