#include "support/TestWorld.h"

#include <cstdlib>

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Workers.h"

using namespace Engine;

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "varnok-XXXXXX";
    if (!mkdtemp(pattern.data())) Fail("Cannot make a temporary folder");
    return pattern;
}

}

TestWorld::TestWorld(std::uint64_t seed)
    : WallTime(WallClock::FromLocal({2025, 6, 10, 12})), seed(seed), folder(MakeTemporaryFolder()) {
    Log::Redirect([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    BeginWorld();
}

TestWorld::~TestWorld() {
    EndWorld();
    Log::Redirect({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void TestWorld::BeginWorld() {
    world.emplace(seed);
    Device::Current().MemoryMegabytes = 4096;
    Device::Current().DataFolder = folder;
    Device::Current().CacheFolder = folder / "cache";
    Settings::Open(folder / "settings.db");
    WallClock::Replace([this] { return WallTime; });
}

void TestWorld::EndWorld() {
    Workers::Stop();
    world.reset();
}

void TestWorld::Restart() {
    world->NotifyQuit();
    EndWorld();
    BeginWorld();
}

void TestWorld::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        WallTime += RoundToInt(WallClock::TicksPerSecond / FramesPerSecond);
        world->RunFrame(1 / FramesPerSecond);
    }
}

void TestWorld::RunFor(Duration duration) {
    RunFrames(RoundToInt(duration.count() * FramesPerSecond));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, Duration limit) {
    for (int left = RoundToInt(limit.count() * FramesPerSecond); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

int TestWorld::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(errors, [&](const std::string& e) { return e.find(text) != e.npos; }));
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Unloaded, it loses its own globals, which the leak check would hold against us.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
