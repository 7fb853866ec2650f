#pragma once

#include "engine/platform/WallClock.h"

/// Tests on stored moments of the wall clock. Cooldowns are in whole seconds.
namespace Game::TimeManager {

using Engine::WallClock::Ticks;

bool OnCoolDown(Ticks cdStartTime, std::int64_t cooldown);
/// Whole seconds left, truncated toward zero; negative once the cooldown has passed.
int RemainingCooldawn(Ticks cdStartTime, std::int64_t cooldown);
/// Whether today's local date is later than that moment's.
bool AnotherDay(Ticks cdStartTime);
/// The local midnight that began today.
Ticks Today();

}
