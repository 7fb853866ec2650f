#pragma once

#include "content/Content.h"

namespace Content {

/// Makes this game known to a new World: its layers, its component order and its scenes.
void SetUpGame();

void SetUpComponentOrder();
std::vector<Scenes::Builder> GameSceneStages();
void BuildMenuScene(Scene& scene);
void BuildBenchmarkScene(Scene& scene);
/// Says why the settings store cannot be opened, and quits. The only scene of a start without a store.
void BuildStoreProblemScene(Scene& scene, const std::string& reason);

}
