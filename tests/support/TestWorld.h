#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/Scene.h"
#include "engine/scene/time/Time.h"

using namespace std::chrono_literals;

/// A world that runs as fast as the machine allows, with a seed, a wall clock that follows its frames,
/// a temporary data folder and a record of the log.
class TestWorld {
public:
    using Duration = std::chrono::duration<float>;

    explicit TestWorld(std::uint64_t seed = 1);
    ~TestWorld();

    float FramesPerSecond = 60;
    /// Begins at local noon on a fixed day; add to it to play on another.
    Engine::WallClock::Ticks WallTime;

    void RunFrames(int count = 1);
    /// Real time, which is game time unless paused.
    void RunFor(Duration duration);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 10s);
    /// Quits as the program does, and begins an empty world on the same data folder.
    void Restart();

    /// Takes the errors that hold `text` off the record, and says how many there were.
    int TakeErrors(std::string_view text = {});
    const std::vector<std::string>& Errors() const { return errors; }
    const std::vector<std::string>& Warnings() const { return warnings; }
    const std::filesystem::path& DataFolder() const { return folder; }

protected:
    /// Ends the world early, so that what its destruction logs can still be checked.
    void EndWorld();

private:
    void BeginWorld();

    std::uint64_t seed;
    std::filesystem::path folder;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::optional<Engine::World> world;
};
