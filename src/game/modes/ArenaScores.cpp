#include "game/modes/ArenaScores.h"

#include <cmath>

namespace Game {

void ArenaWave::SetNumber(int value) {
    m_Number = value;
    OnNumberUpdate()(value);
}

void SurvivalTimer::Start() {
    startedTime = Time::Now();
    isStarted = true;
}

float SurvivalTimer::CurrentTime() {
    return IsStarted() ? Time::Now() - StartedTime() : 0.0f;
}

int SurvivalTimer::CurrentTimeToInt() {
    if (!IsStarted() || Time::Now() <= StartedTime()) return 0;
    return static_cast<int>(std::floor(Time::Now() - StartedTime()));
}

}
