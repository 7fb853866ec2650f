/*
 * Runs the frame loop: wait, hand out window events, advance the world, present. Events set the
 * flags that pause or end the loop, and settings are saved when a pause begins or ends and after
 * quitting.
 */
#include "engine/platform/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"

namespace Engine {

namespace {

/// Keeps frames 1/60 s apart. A frame that is about on time counts as exactly that, so that motion stays even.
class FramePacer {
public:
    // The period is about 16.7 ms, and anything under 25 ms counts as one period. A wait that ends
    // after 20 ms moves last by 16.7, so the next wait is 3.3 ms shorter and no time is lost.
    // After 40 ms the whole 40 is returned.
    float WaitForNextFrame() {
        std::this_thread::sleep_until(last + Period);
        const auto now = Steady::now();
        const Steady::duration elapsed = now - last < Period + Period / 2 ? Period : now - last;
        last += elapsed;
        return std::chrono::duration<float>(elapsed).count();
    }

private:
    using Steady = std::chrono::steady_clock;
    static constexpr Steady::duration Period = std::chrono::nanoseconds(1'000'000'000 / 60);

    Steady::time_point last = Steady::now() - Period;
};

}

void MainLoop::Run() {
    FramePacer pacer;
    bool shown = false;
    while (!Device::Current().QuitRequested) {
        const float seconds = pacer.WaitForNextFrame();
        for (const WindowEvent& event : window.PollEvents()) Handle(event);
        // Polling goes on while paused, or Resumed would never arrive. The pacer keeps counting
        // too, so the periods waited here do not add up to one long frame.
        if (paused) continue;
        World::Current().RunFrame(seconds);
        window.Present();
        if (!std::exchange(shown, true))
            Log::Info("First frame shown {:.2f} s after launch", WallClock::SecondsSinceLaunch());
    }
    // The quit callbacks come before the save, so what they store is still written.
    World::Current().NotifyQuit();
    Settings::Save();
}

void MainLoop::Handle(const WindowEvent& event) {
    Received(event);
    switch (event.What) {
        case WindowEvent::Kind::FocusGained: return World::Current().NotifyFocus(true);
        case WindowEvent::Kind::FocusLost: return World::Current().NotifyFocus(false);
        case WindowEvent::Kind::Paused: return SetPaused(true);
        case WindowEvent::Kind::Resumed: return SetPaused(false);
        case WindowEvent::Kind::Quit: Device::Current().QuitRequested = true; return;
        default: return;
    }
}

void MainLoop::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    World::Current().NotifyPause(paused);
    // The system may end a program in the background without another word.
    Settings::Save();
}

}
