#pragma once

#include "content/modelling/Synth.h"

#include <cstdint>
#include <span>
#include <string_view>

/// The signal processing that patches and songs share.
namespace Content::Synth {

using Signal = std::vector<float>;

std::size_t ToSamples(float seconds);
std::uint32_t SeedOf(std::string_view name);
/// White noise in -1..1 that can be read at any index.
float NoiseAt(std::uint32_t seed, std::size_t index);

/// One stroke of `layer`, released after `hold` seconds.
Signal RenderStroke(const Layer& layer, float hold, std::uint32_t seed);
/// `layer` as a steady sound whose end runs into its start.
Signal RenderDrone(Layer layer, float length, std::uint32_t seed);

/// What passes the end of `target` wraps round in a loop, and is dropped otherwise.
void MixInto(Signal& target, std::span<const float> source, std::size_t offset, float gain, bool loop);
/// The room's answer alone. Different `side`s (0, 1) give the two halves of a stereo room.
Signal Reverberate(const Signal& dry, int side, bool loop);
/// Brings interleaved samples to the standard level, rounds off the peaks and, unless they loop, fades their end.
void Master(Signal& samples, int channels, float loudness, bool loop);

}
