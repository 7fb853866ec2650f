#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Safe on any thread.
void Write(Level level, std::string_view message);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends every message to `sink` in place of the console; an empty one restores the console.
void Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For what must never happen in sound content: every error fails the tests.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}
