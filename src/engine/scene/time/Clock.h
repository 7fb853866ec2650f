#pragma once

#include <cstdint>

namespace Engine {

/// The state behind `Time`, in double precision so that long runs keep their pace. For the scene layer only.
struct Clock {
    /// Forgives the rounding of summed frame times when a deadline is tested.
    static constexpr double Slack = 1e-6;

    double Game = 0;
    double Physics = 0;
    double Real = 0;
    double SceneLoad = 0;
    float GameDelta = 0;
    float RealDelta = 0;
    float Scale = 1;
    std::int64_t Frames = 0;
    bool InPhysicsStep = false;

    static Clock& Current();

    double Now() const { return InPhysicsStep ? Physics : Game; }
    void BeginFrame(float seconds);
    /// Moves the physics time on by one step if one is due.
    bool TakePhysicsStep();
};

}
