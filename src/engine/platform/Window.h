#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// Something the player or the system did to the window. Positions are pixels from the bottom-left corner.
struct WindowEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        MouseMove,  ///< With no button held; a held left button is a finger.
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Resized,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        Quit,
    };
    static constexpr int MouseFinger = -1;

    Kind What = Kind::Quit;
    int Finger = 0;
    Vec2 Position{};
    float Notches = 0;  ///< Of the wheel; positive away from the player.
    std::string Text;   ///< What was typed, or a key's name by its place: "W", "Space", "Left Shift", "Up", "Escape".
};

/// The window and its OpenGL ES 3.0 context, which is current on the thread that made it.
class Window {
public:
    struct Options {
        std::string Title;
        int Width = 1280;
        int Height = 720;
        bool Fullscreen = false;
        bool Offscreen = false;  ///< Draws without a display.
    };

    /// Throws with one clear line when there is no display or no context.
    explicit Window(const Options& options);
    ~Window();

    /// Also brings the Device's screen size up to date and carries out its wishes.
    std::vector<WindowEvent> PollEvents();
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}
