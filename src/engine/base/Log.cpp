/*
 * Sends each message, under one lock, either to the redirected sink or to a coloured console
 * logger on stderr.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace Engine::Log {

namespace {

struct Output {
    // Recursive, so that a sink may itself log. It also guards the console sink, whose _st kind
    // does no locking.
    std::recursive_mutex Lock;
    Sink Redirected;
    spdlog::logger Console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    Output() { Console.set_pattern("%^%l%$: %v"); }
};

/// Never destroyed, since workers and static destructors may log to the very end.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

}

void Write(Level level, std::string_view message) {
    // Indexed by Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Output& output = TheOutput();
    const std::scoped_lock lock(output.Lock);
    if (output.Redirected) return output.Redirected(level, message);
    output.Console.log(Levels[static_cast<int>(level)], message);
}

void Redirect(Sink sink) {
    // Waits for a message in progress on another thread.
    const std::scoped_lock lock(TheOutput().Lock);
    TheOutput().Redirected = std::move(sink);
}

}
