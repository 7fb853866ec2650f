#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Event.h"

namespace Engine {

/// Plays the current world in a window, at 60 frames a second at most, until the player or the game quits.
class MainLoop {
public:
    explicit MainLoop(Window& window) : window(window) {}

    /// Every event of the window, before the frame that follows it.
    Event<const WindowEvent&> Received;

    /// Returns after the quit callbacks.
    void Run();

private:
    void Handle(const WindowEvent& event);
    void SetPaused(bool value);

    Window& window;
    bool paused = false;
};

}
