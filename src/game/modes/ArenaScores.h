#pragma once

#include "game/Game.h"

namespace Game {

/// The wave counter of the arena-waves mode.
class ArenaWave {
public:
    /// -1 when no wave run is going.
    static int Number() { return *m_Number; }
    /// Raises `OnNumberUpdate`, also for an unchanged number.
    static void SetNumber(int value);
    static void Next() { SetNumber(Number() + 1); }
    static void Reset() { SetNumber(-1); }
    static Event<int>& OnNumberUpdate() { return *numberUpdate; }

private:
    static inline PerRun<int> m_Number{-1};
    static inline PerRun<Event<int>> numberUpdate;
};

/// The clock of the survival mode, in game time.
class SurvivalTimer {
public:
    static bool IsStarted() { return *isStarted; }
    static float StartedTime() { return *startedTime; }
    /// Starts over when it runs already.
    static void Start();
    static float CurrentTime();
    /// Whole seconds since the start; 0 when it is not running.
    static int CurrentTimeToInt();

private:
    static inline PerRun<float> startedTime{0};
    static inline PerRun<bool> isStarted{false};
};

}
