#pragma once

#include "game/Game.h"

namespace Game {

/// The weighted mean of the newest samples. Each counts `coef` times as much as the next newer; the oldest not at all.
template <class Sample>
class SampleFilter {
public:
    SampleFilter(int samplesNum, float coef) : samples(std::max(samplesNum, 2)), weightCoef(coef) {}

    void AddSample(Sample sample) {
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = sample;

        Sample sum{};
        float total = 0;
        float weight = 1;
        for (const Sample& each : GetSamples().first(samples.size() - 1)) {
            sum += each * weight;
            total += weight;
            weight *= weightCoef;
        }
        value = sum / total;
    }

    /// The value follows with the next sample.
    void Reset(Sample sample) { std::ranges::fill(samples, sample); }
    Sample GetValue() const { return value; }
    /// Newest first.
    std::span<const Sample> GetSamples() const { return samples; }

private:
    Sample value{};
    std::vector<Sample> samples;
    float weightCoef;
};

using InputFilter = SampleFilter<Vec2>;
using PositionFilter = SampleFilter<Vec3>;

}
