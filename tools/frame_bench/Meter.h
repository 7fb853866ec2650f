#pragma once

#include <string>
#include <vector>

#include "engine/render/frame/FrameStats.h"
#include "support/GameDriver.h"

/// Plays frames one by one and notes what each costs.
class Meter {
public:
    class Samples {
    public:
        void Add(double seconds) { milliseconds.push_back(seconds * 1000); }
        double Percentile(double share) const;
        double Median() const { return Percentile(0.5); }

    private:
        std::vector<double> milliseconds;
    };

    explicit Meter(GameDriver& game) : game(game) {}

    Samples Simulation;
    Samples Physics;
    Samples WholeFrameLow;
    Engine::FrameStats WorstHigh;
    Engine::FrameStats WorstLow;
    bool ListCalls = false;  ///< Keeps the draw calls of the worst frame at each level.
    std::string WorstHighCalls;
    std::string WorstLowCalls;

    /// Also counts every frame's geometry at both levels, and draws some of them on Low.
    void Play(GameDriver::Duration duration);
    /// The seconds that one frame took, undrawn.
    double TimeFrame();
    /// The seconds that drawing the present frame took.
    static double TimeDrawing();

private:
    GameDriver& game;
};
