/*
 * Pauses the game through the time scale and the world's sound together, and saves screenshots.
 * PauseGame keeps the running scale in _currentTimeScale, from which ResumeGame restores it;
 * without an earlier pause that is 1.
 */
#include "game/core/GameplayUtils.h"

#include "engine/platform/Device.h"
#include "engine/platform/WallClock.h"
#include "engine/render/RenderScene.h"
#include "game/Game.h"
#include "game/core/sound/SoundManager.h"

namespace Game::GameplayUtils {

namespace {

PerRun<float> _currentTimeScale{1};

/// "yyMMdd-hhmmss", on the 12-hour clock.
std::string TimeStamp() {
    const WallClock::LocalTime now = WallClock::ToLocal(WallClock::Now());
    // Hour 12 stays 12 (11 + 1) and hour 13 becomes 01 (0 + 1).
    return fmt::format("{:02}{:02}{:02}-{:02}{:02}{:02}", now.Year % 100, now.Month, now.Day,
                       Modulo(now.Hour - 1, 12) + 1, now.Minute, now.Second);
}

}

bool OnPause() {
    return Time::Scale() == 0;
}

void PauseGame() {
    // A second pause finds the scale at 0 and must not save it, or the resume would leave the game
    // stopped.
    if (Time::Scale() > 0) _currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance()->SetGameSoundMuted(true);
}

void ResumeGame() {
    SoundManager::Instance()->SetGameSoundMuted(false);
    Time::SetScale(*_currentTimeScale);
}

void PerformScreenshot(int superSize) {
    const int factor = std::max(superSize, 1);
    const Device& device = Device::Current();
    const std::filesystem::path file =
        device.DataFolder /
        fmt::format("screen-{}x{}-{}.png", factor * device.ScreenWidth, factor * device.ScreenHeight, TimeStamp());
    RenderScene::Current().RequestScreenshot(file, factor);
    Log::Info("Screenshot saved to location: {}", file.string());
}

}
