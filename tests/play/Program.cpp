/*
 * Runs the real programs the tests need as child processes: a virtual X server, a mouse click on
 * it, and the game itself.
 */
#include "Program.h"

#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Files.h"

using namespace Engine;

Display::Display(int width, int height)
    : server(
          {"sh", "-c",
           fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -noreset -nolisten tcp 2>/dev/null", width, height)}),
      height(height) {
    // The newline shows that the whole number has arrived: "99" becomes ":99". On a timeout the
    // name stays empty, which callers must check.
    if (server.WaitForText("\n", Patience)) name = ":" + std::to_string(std::stoi(server.Output()));
}

void Display::Click(Vec2 point) const {
    Process({"env", "DISPLAY=" + name, "xdotool", "mousemove", std::to_string(ToInt(point.x)),
             std::to_string(height - ToInt(point.y)), "click", "1"})
        .WaitForExit();
}

Process StartGame(const std::string& display, std::vector<std::string> options) {
    const std::string program = Files::AssetFolder().parent_path() / "varnok";
    // Without these two variables the window cannot end up on the desktop's own display.
    options.insert(options.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display,
                                     "ALSOFT_DRIVERS=null", "ASAN_OPTIONS=detect_leaks=0", program});
    return Process(options);
}
