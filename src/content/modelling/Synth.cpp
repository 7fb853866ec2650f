/*
 * Turns a patch into samples by rendering its layers, mixing them, adding reverb and mastering
 * last, so that the level is set on the finished mix. Layers become either a seamless drone or a
 * row of separate strokes. Noise and scatter follow from the clip's name, so rendering again gives
 * the same sound.
 */
#include "content/modelling/Synth.h"

#include "content/modelling/SynthSignal.h"

namespace Content::Synth {
namespace {

Layer Transposed(Layer layer, float factor) {
    for (Sweep* sweep : {&layer.Pitch, &layer.LowPass, &layer.BandPass, &layer.HighPass}) {
        // A filter left at 0 stays 0 and therefore off.
        sweep->From *= factor;
        sweep->To *= factor;
    }
    return layer;
}

void AddStrokes(Signal& mix, const Layer& layer, const Patch& patch, std::uint32_t seed) {
    constexpr float TimeScatter = 0.5f, PitchScatter = 0.2f, GainScatter = 0.4f;
    const Repetition& repeat = layer.Repeat;
    for (int i = 0; i < repeat.Count; ++i) {
        const std::uint32_t strokeSeed = seed * 97 + static_cast<std::uint32_t>(i);
        // The inverted seed keeps these draws apart from the noise that the stroke itself renders
        // from strokeSeed.
        const auto scatter = [&](std::size_t draw) { return repeat.Scatter * NoiseAt(~strokeSeed, draw); };
        const float start = layer.Start + repeat.Interval * (static_cast<float>(i) + TimeScatter * scatter(0));
        // Without a length of its own, a stroke's release ends with the sound: length 1, start 0.3
        // and release 0.02 hold for 0.68. In a loop the start is not subtracted, as the tail wraps
        // round.
        const float hold = layer.Length > 0 ? layer.Length : patch.Length - layer.Release - (patch.Loop ? 0 : start);
        const Signal stroke = RenderStroke(Transposed(layer, 1 + PitchScatter * scatter(1)), hold, strokeSeed);
        MixInto(mix, stroke, ToSamples(start), 1 + GainScatter * scatter(2), patch.Loop);
    }
}

Signal Render(const Patch& patch, std::uint32_t seed) {
    Signal mix(ToSamples(patch.Length));
    for (const Layer& written : patch.Layers) {
        const Layer layer = Transposed(written, patch.Transpose);
        const bool drone = patch.Loop && layer.Start == 0 && layer.Length == 0 && layer.Decay == 0;
        seed = seed * 31 + 1;
        if (drone) {
            MixInto(mix, RenderDrone(layer, patch.Length, seed), 0, 1, true);
        } else {
            AddStrokes(mix, layer, patch, seed);
        }
    }
    if (patch.Reverb > 0) MixInto(mix, Reverberate(mix, 0, patch.Loop), 0, patch.Reverb, false);
    Master(mix, 1, patch.Loudness, patch.Loop);
    return mix;
}

}

AudioClipPtr Clip(std::string name, Patch patch) {
    // Taken before the name is moved away below.
    const std::uint32_t seed = SeedOf(name);
    const float length = patch.Length;
    return std::make_shared<Engine::AudioClip>(std::move(name), length, 1,
                                               [patch = std::move(patch), seed] { return Render(patch, seed); });
}

std::vector<AudioClipPtr> Takes(const std::string& name, int count, const Patch& patch) {
    constexpr float PitchStep = 0.06f;
    std::vector<AudioClipPtr> takes;
    for (int i = 0; i < count; ++i) {
        Patch take = patch;
        // Spreads the takes evenly round the written pitch: three get 0.94, 1 and 1.06, a single
        // one exactly 1.
        take.Transpose *= 1 + PitchStep * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        takes.push_back(Clip(count == 1 ? name : name + std::to_string(i + 1), std::move(take)));
    }
    return takes;
}

}
