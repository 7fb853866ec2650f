#include "engine/platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/scene/World.h"

namespace Engine::WallClock {

namespace {

constexpr Ticks UnixEpoch = 116'444'736'000'000'000;
constexpr Ticks EndOfYear9999 = 2'650'467'743'999'999'999;

PerRun<std::function<Ticks()>> replacement;

std::int64_t SteadyNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}

Ticks Now() {
    if (*replacement) return (*replacement)();
    using Tick = std::chrono::duration<Ticks, std::ratio<1, TicksPerSecond>>;
    return UnixEpoch + std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Replace(std::function<Ticks()> clock) {
    replacement = std::move(clock);
}

LocalTime ToLocal(Ticks ticks) {
    const std::time_t seconds =
        std::clamp<Ticks>(ticks, 0, EndOfYear9999) / TicksPerSecond - UnixEpoch / TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Ticks FromLocal(const LocalTime& time) {
    std::tm local{.tm_sec = time.Second,
                  .tm_min = time.Minute,
                  .tm_hour = time.Hour,
                  .tm_mday = time.Day,
                  .tm_mon = time.Month - 1,
                  .tm_year = time.Year - 1900,
                  .tm_isdst = -1};
    return UnixEpoch + std::mktime(&local) * TicksPerSecond;
}

Ticks LocalMidnight(Ticks ticks) {
    const LocalTime time = ToLocal(ticks);
    return FromLocal({time.Year, time.Month, time.Day});
}

Stopwatch::Stopwatch() : startNanoseconds(SteadyNanoseconds()) {}

double Stopwatch::Seconds() const {
    return static_cast<double>(SteadyNanoseconds() - startNanoseconds) / 1e9;
}

}
