// Run by the build: bakes the city's navigation meshes into the asset folder, so that no start of the game has to.

#include "content/city/CityScene.h"
#include "content/scenes/Layers.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "support/TestWorld.h"

int main() {
    TestWorld world;
    // The one place where a bake is meant to land beside the program.
    Engine::Device::Current().CacheFolder = Engine::Files::AssetFolder();
    Content::SetUpLayers();
    Engine::Scenes::Define("City", Content::AddCity);
    Engine::Scenes::Load("City");
    world.RunFrames(2);
    for (const std::string& error : world.Errors()) fmt::print(stderr, "bake_city: {}\n", error);
    return world.Errors().empty() ? 0 : 1;
}
