/*
 * Works out the time left as stored start plus length minus the wall clock, which both cooldown
 * tests share; the day test compares the start with local midnight.
 */
#include "game/progression/TimeManager.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Game::TimeManager {

using namespace Engine;

namespace {

Ticks TicksLeft(Ticks cdStartTime, std::int64_t cooldown) {
    // The start comes from the profile and may be any number; this keeps the sum in range.
    constexpr Ticks Limit = std::numeric_limits<Ticks>::max() / 2;
    return std::clamp(cdStartTime, -Limit, Limit) + cooldown * WallClock::TicksPerSecond - WallClock::Now();
}

}

bool OnCoolDown(Ticks cdStartTime, std::int64_t cooldown) {
    return TicksLeft(cdStartTime, cooldown) > 0;
}

int RemainingCooldawn(Ticks cdStartTime, std::int64_t cooldown) {
    // With 1.5 seconds left this gives 1, and with half a second 0, although OnCoolDown is still
    // true then.
    const std::int64_t seconds = TicksLeft(cdStartTime, cooldown) / WallClock::TicksPerSecond;
    return ToInt(static_cast<double>(seconds));
}

bool AnotherDay(Ticks cdStartTime) {
    return cdStartTime < Today();
}
Ticks Today() {
    return WallClock::LocalMidnight(WallClock::Now());
}

}
