/*
 * Starts the game and turns its outcome into the exit code. Options come first, then Play builds
 * the world, the store, the window and the main loop in that order. A store that fails to open
 * does not stop the start: its message is kept and shown in a scene that takes the menu's place.
 */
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

constexpr const char* AppName = "varnok-city";
constexpr const char* StoreProblemScene = "StoreProblem";

/// Why progress cannot be kept, when it cannot. The files stay as they are.
std::optional<std::string> OpenStore(const Options& options) {
    Device& device = Device::Current();
    try {
        device.DataFolder = options.DataFolder.empty() ? Device::UserDataFolder(AppName) : options.DataFolder;
        Settings::Open(device.DataFolder / "settings.db");
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return error.what();
    }
}

/// Returns the program's exit code.
int Play(const Options& options) {
    // The window outlives the world, whose services hold things of its drawing context.
    std::optional<Window> window;
    World world(options.Seed);

    Device& device = Device::Current();
    device.AppIdentifier = "com.varnok.city";
    device.IsDevelopmentBuild = options.Development;
    // Kept until Play returns, since the problem scene's builder below refers to it.
    const std::optional<std::string> problem = OpenStore(options);
    device.CacheFolder = Device::UserCacheFolder(AppName);
    try {
        window.emplace(options.Window);
    } catch (const std::exception&) {
        // The store's complaint, when there is one, is the line that the player needs.
        if (problem) return EXIT_FAILURE;
        // With no store problem the window's own error goes on to main, which logs it. A store
        // problem has been logged by OpenStore already.
        throw;
    }

    MainLoop loop(*window);
    loop.Received.Subscribe([](const WindowEvent& event) { InputSystem::Current().Feed(event); });
    World::Service<AudioSystem>().Output = AudioDevice::Open();
    const FrameDrawing& drawing = World::Service<FrameDrawing>();

    Font::PrepareInBackground();
    Content::SetUpGame();
    Scenes::Loaded().Subscribe([](const std::string& scene) { Log::Info("Loaded {}", scene); });
    if (problem) {
        Scenes::Define(StoreProblemScene, [&](Scene& scene) { Content::BuildStoreProblemScene(scene, *problem); });
    }
    Scenes::Load(problem ? StoreProblemScene : "Menu");
    world.FinishSceneChanges();
    loop.Run();
    // Runs while the loop, the world and the window still exist; they are destroyed as Play
    // returns.
    Workers::Stop();
    // A session played on the problem scene counts as failed however it was closed.
    return problem || drawing.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(argc, argv);
    // Zero leaves here as well: the test is whether a code is held, not its value.
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    try {
        return Play(std::get<Options>(parsed));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
