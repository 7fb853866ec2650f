#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "engine/platform/Window.h"

struct Options {
    Engine::Window::Options Window{.Title = "Varnok City"};
    std::filesystem::path DataFolder;  ///< Empty for the user's own.
    std::uint64_t Seed = 0;
    bool Development = false;  ///< Shows the developer's tools and the cheat panel.
};

/// The options, or the exit code when the command line has been answered already or is wrong.
std::variant<Options, int> ParseOptions(int argc, char** argv);
