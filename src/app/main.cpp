#include "app/Options.h"
#include "content/scenes/GameScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Workers.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/text/Font.h"

using namespace Engine;

namespace {

/// Returns the program's exit code.
int Play(const Options& options) {
    // The window outlives the world, whose services hold things of its drawing context.
    std::optional<Window> window;
    World world(options.Seed);

    Device& device = Device::Current();
    device.AppIdentifier = "com.varnok.city";
    device.DataFolder = options.DataFolder.empty() ? Device::UserDataFolder("varnok-city") : options.DataFolder;
    Settings::Open(device.DataFolder / "settings.db");

    window.emplace(options.Window);
    MainLoop loop(*window);
    loop.Received.Subscribe([](const WindowEvent& event) { InputSystem::Current().Feed(event); });
    World::Service<AudioSystem>().Output = AudioDevice::Open();
    const FrameDrawing& drawing = World::Service<FrameDrawing>();

    Font::PrepareInBackground();
    Content::SetUpGame();
    Scenes::Loaded().Subscribe([](const std::string& scene) { Log::Info("Loaded {}", scene); });
    Scenes::Load("Menu");
    world.FinishSceneChanges();
    loop.Run();
    Workers::Stop();
    return drawing.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    try {
        return Play(std::get<Options>(parsed));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
