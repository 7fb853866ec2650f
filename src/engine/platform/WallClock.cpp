/*
 * Tells the date and measures real time. Now gives the system clock's time, or that of the clock
 * handed to Replace, as ticks since 1601; ToLocal and FromLocal turn such ticks into calendar
 * fields and back through Unix seconds and the C library's time zone. SecondsSinceLaunch and
 * Stopwatch read other clocks, so a replaced clock does not change them.
 */
#include "engine/platform/WallClock.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "engine/scene/World.h"

namespace Engine::WallClock {

namespace {

constexpr Ticks UnixEpoch = 116'444'736'000'000'000;
constexpr Ticks EndOfYear9999 = 2'650'467'743'999'999'999;

PerRun<std::function<Ticks()>> replacement;

std::int64_t SteadyNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Set while the program's statics are made, so it is the earliest moment known here when the
// system does not tell the start.
const std::int64_t LoadedAt = SteadyNanoseconds();

/// Seconds from the system's start to this process's, as Linux tells them, to a hundredth or so.
std::optional<double> StartedAfterBoot() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The name in brackets may hold spaces; the start is the 20th field after it.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // A read past the end leaves the stream failed, so checking the last read alone also covers
    // these.
    for (int skipped = 0; skipped < 19; ++skipped) fields >> field;
    double ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}

Ticks Now() {
    // An empty function counts as no replacement, so the system's clock answers.
    if (*replacement) return (*replacement)();
    using Tick = std::chrono::duration<Ticks, std::ratio<1, TicksPerSecond>>;
    return UnixEpoch + std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Replace(std::function<Ticks()> clock) {
    replacement = std::move(clock);
}

LocalTime ToLocal(Ticks ticks) {
    // Clamping keeps the ticks from falling below zero, so the division drops fractions of a
    // second downwards; 0 ticks become -11,644,473,600 Unix seconds.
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
    // The hour, minute and second left out here keep their default of 0.
    return FromLocal({time.Year, time.Month, time.Day});
}

double SecondsSinceLaunch() {
    timespec sinceBoot{};
    if (const std::optional<double> started = StartedAfterBoot();
        started && clock_gettime(CLOCK_BOOTTIME, &sinceBoot) == 0) {
        // Both times count from the system's start, so their difference is the age of this
        // process.
        return static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9 - *started;
    }
    return static_cast<double>(SteadyNanoseconds() - LoadedAt) * 1e-9;
}

Stopwatch::Stopwatch() : startNanoseconds(SteadyNanoseconds()) {}

double Stopwatch::Seconds() const {
    return static_cast<double>(SteadyNanoseconds() - startNanoseconds) / 1e9;
}

}
