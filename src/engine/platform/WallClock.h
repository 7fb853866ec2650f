#pragma once

#include <cstdint>
#include <functional>

/// The date and the time of day, in ticks of 100 ns since 1601-01-01 UTC.
namespace Engine::WallClock {

using Ticks = std::int64_t;
inline constexpr Ticks TicksPerSecond = 10'000'000;
inline constexpr Ticks TicksPerDay = 86'400 * TicksPerSecond;

struct LocalTime {
    int Year = 1601;
    int Month = 1;  ///< From 1.
    int Day = 1;    ///< From 1.
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

Ticks Now();
/// Replaces the system's clock for the rest of this world.
void Replace(std::function<Ticks()> clock);

/// Defined for every tick count.
LocalTime ToLocal(Ticks ticks);
Ticks FromLocal(const LocalTime& time);
/// The start of the local day in which `ticks` lies.
Ticks LocalMidnight(Ticks ticks);

/// Real seconds since the system started this process, for reports of how long starting took; where the system does
/// not tell, since this program's statics were made.
double SecondsSinceLaunch();

/// Measures real time within a frame, for benchmarks; no rule of the game may depend on it.
class Stopwatch {
public:
    Stopwatch();
    double Seconds() const;

private:
    std::int64_t startNanoseconds;
};

}
