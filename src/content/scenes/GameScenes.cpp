/*
 * Ties five scene names to their builders, once layers and component order are set;
 * BuildStoreProblemScene is not among them, so no name leads to it.
 */
#include "content/scenes/GameScenes.h"

#include "content/arena/Arena.h"
#include "content/scenes/Layers.h"
#include "content/shop/ShopRoom.h"

namespace Content {

void SetUpGame() {
    SetUpLayers();
    SetUpComponentOrder();
    Scenes::Define("Menu", BuildMenuScene);
    Scenes::Define("PerformanceDetecting", BuildBenchmarkScene);
    Scenes::Define("Game", GameSceneStages());
    Scenes::Define("ShopRoom", BuildShopRoom);
    Scenes::Define(Arena::SceneName, Arena::BuildArenaScene);
}

}
