/*
 * Holds the run's one clock and answers the Time functions from it. BeginFrame moves real and game
 * time on, then TakePhysicsStep lets physics time catch up in fixed steps until it returns false.
 */
#include "engine/scene/time/Time.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/scene/time/Clock.h"

namespace Engine {

namespace {
Clock clock;
}

Clock& Clock::Current() {
    return clock;
}

void Clock::BeginFrame(float seconds) {
    ++Frames;
    Real += seconds;
    // A frame of 0.5 s at scale 2 adds 0.5 to Real, but only 0.1 * 2 = 0.2 to Game.
    RealDelta = std::min(seconds, Time::LongestFrame);
    GameDelta = RealDelta * Scale;
    Game += GameDelta;
}

bool Clock::TakePhysicsStep() {
    // Slack keeps a step that is due from slipping a frame through rounding.
    if (Scale == 0 || Physics + Time::Step > Game + Slack) return false;
    Physics += Time::Step;
    return true;
}

namespace Time {

float Now() {
    return static_cast<float>(clock.Now());
}
float Delta() {
    return clock.InPhysicsStep ? Step : clock.GameDelta;
}
float SinceSceneLoad() {
    return static_cast<float>(std::max(0.0, clock.Now() - clock.SceneLoad));
}
float PhysicsNow() {
    return static_cast<float>(clock.Physics);
}
bool InPhysicsStep() {
    return clock.InPhysicsStep;
}
float StepFraction() {
    return Clamp01(static_cast<float>(clock.Game - clock.Physics) / Step);
}
float UnscaledNow() {
    return static_cast<float>(clock.Real);
}
float UnscaledDelta() {
    return clock.InPhysicsStep ? Step : clock.RealDelta;
}
std::int64_t FrameCount() {
    return clock.Frames;
}
float Scale() {
    return clock.Scale;
}
void SetScale(float scale) {
    clock.Scale = std::max(0.f, scale);
}

}

}
