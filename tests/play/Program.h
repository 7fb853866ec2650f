#pragma once

#include "engine/math/Vector.h"
#include "support/Process.h"

using namespace std::chrono_literals;

/// Only ever spent when something is broken: the tests go on as soon as the program says that it is ready.
inline constexpr auto Patience = 300s;

/// An X server of its own, for the program's window.
class Display {
public:
    Display(int width, int height);

    const std::string& Name() const { return name; }
    /// At a point in pixels from the bottom-left corner, as widgets give theirs.
    void Click(Engine::Vec2 point) const;

private:
    Process server;
    std::string name;
    int height;
};

/// The program as a player starts it, on that display or, with none, on no display at all. Drivers keep memory to
/// the end, so leaks are left to the other tests.
Process StartGame(const std::string& display, std::vector<std::string> options);
