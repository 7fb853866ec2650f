/*
 * Keeps a short history of samples and recomputes their weighted mean on each addition.
 */
#include "game/input/InputFilter.h"

namespace Game {

void InputFilter::AddSample(Engine::Vec2 sample) {
    samples.push_front(sample);
    // At least the newest sample is kept; a samplesNum of 10 keeps 9.
    const auto kept = static_cast<std::size_t>(std::max(samplesNum - 1, 1));
    while (samples.size() > kept) samples.pop_back();
    // With coef 0.6, a new (1, 0) after a single (0, 0) gives 1 / 1.6, so x is 0.625.
    Engine::Vec2 sum{};
    float weights = 0, weight = 1;
    for (const Engine::Vec2& each : samples) {
        sum += each * weight;
        weights += weight;
        weight *= coef;
    }
    value = weights > 0 ? sum / weights : Engine::Vec2{};
}

}
