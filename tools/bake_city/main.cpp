// Run by the build: bakes the city's navigation meshes into the asset folder, so that no start of the game has to.

#include "content/city/CityScene.h"
#include "content/scenes/Layers.h"
#include "support/TestWorld.h"

int main() {
    TestWorld world;
    Content::SetUpLayers();
    Engine::Scenes::Define("City", Content::AddCity);
    Engine::Scenes::Load("City");
    world.RunFrames(2);
    for (const std::string& error : world.Errors()) fmt::print(stderr, "bake_city: {}\n", error);
    return world.Errors().empty() ? 0 : 1;
}
