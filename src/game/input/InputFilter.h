#pragma once

#include <deque>

#include "engine/math/Vector.h"

namespace Game {

/// Smooths a stream of 2D samples: the weighted mean of the newest ones, each weighted `coef` to the power of its age.
class InputFilter {
public:
    InputFilter(int samplesNum, float coef) : samplesNum(samplesNum), coef(coef) {}

    Engine::Vec2 value{};

    void AddSample(Engine::Vec2 sample);

private:
    int samplesNum;
    float coef;
    std::deque<Engine::Vec2> samples;  ///< Newest first.
};

}
