/*
 * Makes and treats the raw samples behind the synthesizer. RenderTone runs oscillator, drive,
 * filters and tremolo sample by sample; RenderStroke shapes that tone with an envelope, while
 * RenderDrone fits it to a loop. Both then pass through Level, so that equal gains sound about
 * equally strong whatever the wave. MixInto, Reverberate and Master work on whole signals
 * afterwards. Noise is computed from a seed and an index, with no generator state, which lets a
 * loop repeat it exactly.
 */
#include "content/modelling/SynthSignal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Synth {
namespace {

constexpr float Rate = Engine::AudioClip::SampleRate;
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float SixtyDecibels = 6.908f;      // As a natural logarithm.
constexpr std::size_t ControlInterval = 16;  // Samples between updates of sweeps and filters.

float Fraction(double value) {
    // The whole cycles are removed in double precision, since a float would lose the phase as the
    // count grows.
    return static_cast<float>(value - std::floor(value));
}
float SineAt(double cycles) {
    return std::sin(FullTurn * Fraction(cycles));
}
float FallPerSample(float decay) {
    // Multiplying by this once per sample leaves a thousandth after `decay` seconds. A decay of 0
    // gives 1, no fall at all.
    return decay > 0 ? std::exp(-SixtyDecibels / (decay * Rate)) : 1;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Energy(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    return static_cast<float>(sum);
}

float ValueAt(const Sweep& sweep, float time, float layerLength) {
    if (sweep.From == sweep.To || sweep.From <= 0) return sweep.From;
    const float progress = std::min(1.0f, time / (sweep.Time > 0 ? sweep.Time : layerLength));
    // Glides by equal ratios in equal times, as pitch is heard: from 100 to 400 Hz, halfway is
    // 200. The guard above keeps a start of 0 out of the division, and the cap on progress holds
    // the end value.
    return sweep.From * std::pow(sweep.To / sweep.From, progress);
}

/// A saw whose drop is rounded over two samples, which keeps high notes free of aliasing.
float SmoothSaw(float phase, float step) {
    const float raw = 2 * phase - 1;
    // Adds a parabola that lifts the value from -1 to 0 at the drop and fades out one step later.
    // The next line mirrors it, so both sides of the drop meet at 0.
    if (phase < step) return raw + (phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return raw - ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return raw;
}

float Oscillate(Wave shape, double cycles, float step, float noise) {
    switch (shape) {
        case Wave::Sine: return SineAt(cycles);
        case Wave::Triangle: return 4 * std::abs(Fraction(cycles + 0.75) - 0.5f) - 1;
        case Wave::Saw: return SmoothSaw(Fraction(cycles), step);
        // Two saws half a cycle apart differ by a constant: -1 in the first half of the cycle, 1
        // in the second.
        case Wave::Square: return SmoothSaw(Fraction(cycles), step) - SmoothSaw(Fraction(cycles + 0.5), step);
        case Wave::Noise: return noise;
        // Noise is spread evenly over -1 to 1, so it falls within `step` of 0 in that share of the
        // samples, which makes `Pitch` clicks a second. The division stretches them back to full
        // range.
        case Wave::Crackle: return std::abs(noise) < step ? noise / step : 0;
    }
    return 0;
}

/// A two-pole state-variable filter, stable under any sweep.
struct Filter {
    float Low = 0, Band = 0, High = 0;

    void Tune(float cutoff, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff is held below
        // that. Tuning leaves the two states alone, which lets the filter be retuned while it
        // runs.
        gain = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff / Rate, 0.0002f, 0.45f));
        feedback = 1 / resonance + gain;
        scale = 1 / (1 + gain * feedback);
    }

    const Filter& Feed(float input) {
        High = (input - feedback * bandState - lowState) * scale;
        // High, Band and Low build on one another and on the old states, so the states may be
        // updated only after them.
        Band = gain * High + bandState;
        Low = gain * Band + lowState;
        bandState = 2 * Band - bandState;
        lowState = 2 * Low - lowState;
        return *this;
    }

private:
    float gain = 0, feedback = 0, scale = 0, bandState = 0, lowState = 0;
};

/// The oscillator and filters of a layer, without its envelope. The noise repeats every `period` samples.
Signal RenderTone(const Layer& layer, std::size_t count, std::size_t period, std::uint32_t seed, double wobbleStart) {
    constexpr float FlatResonance = 0.7f;
    const float length = static_cast<float>(count) / Rate;
    const float fmFall = FallPerSample(layer.Fm.Decay);
    float fmDepth = layer.Fm.Depth / FullTurn;
    float pitchStep = 0;
    double cycles = 0;
    Filter low, band, high;

    Signal tone(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / Rate;
        const auto wobble = [&](const Wobble& w) {
            return w.Depth == 0 ? 1 : 1 + w.Depth * SineAt(w.Rate * time + wobbleStart);
        };
        // True for the first sample too, so a filter is tuned before it is fed.
        if (i % ControlInterval == 0) {
            const auto now = [&](const Sweep& sweep) { return ValueAt(sweep, static_cast<float>(time), length); };
            pitchStep = now(layer.Pitch) / Rate;
            if (layer.LowPass.From > 0) low.Tune(now(layer.LowPass) * wobble(layer.Wah), layer.Resonance);
            if (layer.BandPass.From > 0) band.Tune(now(layer.BandPass) * wobble(layer.Wah), layer.Resonance);
            if (layer.HighPass.From > 0) high.Tune(now(layer.HighPass), FlatResonance);
        }
        const float step = pitchStep * wobble(layer.Vibrato);
        // The modulator runs on the carrier's own cycles and so keeps its ratio through glides and
        // vibrato. Its depth was converted from radians to cycles above.
        const float bend = layer.Fm.Depth > 0 ? fmDepth * SineAt(cycles * layer.Fm.Ratio) : 0;
        const float noise = NoiseAt(seed, i % period);
        float sample = Oscillate(layer.Shape, cycles + bend, step, noise);
        if (layer.Detune != 0) sample += Oscillate(layer.Shape, cycles * (1.0 + layer.Detune) + bend, step, noise);
        if (layer.Drive > 0) sample = std::tanh(sample * layer.Drive);
        if (layer.LowPass.From > 0) sample = low.Feed(sample).Low;
        if (layer.BandPass.From > 0) sample = band.Feed(sample).Band;
        if (layer.HighPass.From > 0) sample = high.Feed(sample).High;
        tone[i] = sample * wobble(layer.Tremolo);
        cycles += step;
        fmDepth *= fmFall;
    }
    return tone;
}

Signal RenderEnvelope(const Layer& layer, float hold) {
    const float fall = FallPerSample(layer.Decay);
    float aboveSustain = 1 - layer.Sustain;
    Signal envelope(ToSamples(hold + layer.Release));
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const float time = static_cast<float>(i) / Rate;
        // The decay waits for the attack to finish, so the envelope reaches full level first.
        if (time >= layer.Attack) aboveSustain *= fall;
        const float rise = time < layer.Attack ? time / layer.Attack : 1;
        // Squared below, which makes the release flatten out as it nears silence.
        const float left = time > hold ? 1 - (time - hold) / layer.Release : 1;
        envelope[i] = rise * (layer.Sustain + aboveSustain) * left * left;
    }
    return envelope;
}

/// Gives `signal` the energy that a sine of the layer's gain has under the same envelope.
void Level(Signal& signal, const Layer& layer, float envelopeEnergy) {
    constexpr float CrackleCrest = 0.4f;  // Sparse clicks go by their peak, which their energy would make enormous.
    const float amplitude =
        layer.Shape == Wave::Crackle ? Peak(signal) * CrackleCrest : std::sqrt(2 * Energy(signal) / envelopeEnergy);
    // Written this way round to catch NaN as well, which an empty signal gives as 0 / 0.
    if (!(amplitude > 0)) return;
    for (float& sample : signal) sample *= layer.Gain / amplitude;
}

class DelayLine {
public:
    explicit DelayLine(int length) : samples(static_cast<std::size_t>(length)) {}

    float Comb(float input) {
        constexpr float Feedback = 0.8f, Damping = 0.35f;
        const float output = samples[index];
        // Smooths the echo before it is fed back, so high tones die away sooner than low ones.
        damped = output + (damped - output) * Damping;
        Push(input + damped * Feedback);
        return output;
    }

    float Diffuse(float input) {
        constexpr float Feedback = 0.6f;
        // An all-pass: it smears sound in time but passes all frequencies equally strongly. Like
        // Comb, it must read the oldest sample before Push overwrites it.
        const float output = samples[index] - input * Feedback;
        Push(input + output * Feedback);
        return output;
    }

private:
    void Push(float sample) {
        // Keeps a dying echo from sinking into denormal numbers, which many processors handle
        // slowly.
        constexpr float DenormalGuard = 1e-12f;
        samples[index] = sample + DenormalGuard;
        if (++index == samples.size()) index = 0;
    }

    Signal samples;
    std::size_t index = 0;
    float damped = 0;
};

float LoudestLevel(std::span<const float> samples, std::size_t window) {
    window = std::min(window, samples.size());
    float most = 0;
    // Windows overlap by about half, so a burst on the border of one lies well inside another. The
    // 1 keeps the step above zero for tiny windows.
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2 + 1) {
        most = std::max(most, Energy(samples.subspan(start, window)));
    }
    return std::sqrt(most / static_cast<float>(window));
}

float SoftLimit(float sample) {
    constexpr float Knee = 0.6f, Headroom = 0.35f;
    const float excess = std::abs(sample) - Knee;
    // The curve leaves the knee with slope 1, so no kink is heard, and approaches 0.95. An input
    // of 1 comes out at about 0.885.
    return excess <= 0 ? sample : std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
}

}

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * Rate));
}

std::uint32_t SeedOf(std::string_view name) {
    std::uint32_t seed = 0;
    // The cast gives the same seed whether or not char is signed.
    for (char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

float NoiseAt(std::uint32_t seed, std::size_t index) {
    // Scrambles seed and index into 32 bits, then reads them as a signed number scaled to between
    // -1 and 1. Samples can be asked for in any order.
    std::uint32_t bits = seed * 0x9E3779B9u + static_cast<std::uint32_t>(index);
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35u;
    return static_cast<float>(static_cast<std::int32_t>(bits ^ (bits >> 16))) * 0x1p-31f;
}

Signal RenderStroke(const Layer& layer, float hold, std::uint32_t seed) {
    // A layer that decays to nothing has dropped 60 dB by then, so holding it longer would render
    // near silence.
    if (layer.Decay > 0 && layer.Sustain == 0) hold = std::min(hold, layer.Attack + layer.Decay);
    const Signal envelope = RenderEnvelope(layer, hold);
    Signal stroke = RenderTone(layer, envelope.size(), envelope.size(), seed, 0);
    std::ranges::transform(stroke, envelope, stroke.begin(), std::multiplies{});
    Level(stroke, layer, Energy(envelope));
    return stroke;
}

Signal RenderDrone(Layer layer, float length, std::uint32_t seed) {
    const std::size_t count = ToSamples(length);
    const float once = Rate / static_cast<float>(count);
    // Rounds a rate to whole cycles per loop, and at least one, so that the phase at the end meets
    // the start. In a loop of 2 seconds `once` is 0.5 Hz, and 440.3 becomes 440.5. 0 stays 0,
    // which means off.
    const auto whole = [once](float hertz) { return hertz == 0 ? 0 : std::max(1.0f, std::round(hertz / once)) * once; };
    const float pitch = whole(layer.Pitch.From);
    layer.Pitch = pitch;
    // The second oscillator must close its loop too, so the difference in pitch is rounded, not
    // the fraction. The pitch must not be 0 here.
    layer.Detune = whole(pitch * layer.Detune) / pitch;
    layer.Fm = {whole(pitch * layer.Fm.Ratio) / pitch, layer.Fm.Depth};
    for (Wobble* wobble : {&layer.Vibrato, &layer.Tremolo, &layer.Wah}) wobble->Rate = whole(wobble->Rate);
    for (Sweep* sweep : {&layer.LowPass, &layer.BandPass, &layer.HighPass}) sweep->To = sweep->From;

    // The run-up leaves the filters as the end of the loop will.
    const std::size_t runUp = ToSamples(0.25f);
    // The noise repeats every `count` samples, so the run-up hears what the end of the loop hears.
    // The wobbles' starting phase is drawn at an index beyond those the noise uses.
    Signal drone = RenderTone(layer, runUp + count, count, seed, NoiseAt(seed, count));
    drone.erase(drone.begin(), drone.begin() + static_cast<std::ptrdiff_t>(runUp));
    Level(drone, layer, static_cast<float>(count));
    return drone;
}

void MixInto(Signal& target, std::span<const float> source, std::size_t offset, float gain, bool loop) {
    while (!source.empty() && !target.empty()) {
        // Wraps a tail round as often as needed. With a target of 100, 30 samples at offset 90
        // fill 90 to 99 and then 0 to 19; without `loop` the last 20 are dropped.
        if (loop) offset %= target.size();
        if (offset >= target.size()) return;
        const std::size_t count = std::min(source.size(), target.size() - offset);
        for (std::size_t i = 0; i < count; ++i) target[offset + i] += source[i] * gain;
        source = source.subspan(count);
        offset += count;
    }
}

Signal Reverberate(const Signal& dry, int side, bool loop) {
    constexpr float InputGain = 0.3f;
    constexpr float RingTime = 2;
    const int spread = side * 31;
    DelayLine combs[] = {DelayLine(1213 + spread), DelayLine(1361 + spread), DelayLine(1499 + spread),
                         DelayLine(1657 + spread), DelayLine(1801 + spread), DelayLine(1973 + spread)};
    DelayLine diffusers[] = {DelayLine(571 + spread), DelayLine(337 + spread), DelayLine(149 + spread)};

    Signal wet(dry.size());
    if (dry.empty()) return wet;
    const std::size_t runUp = loop ? ToSamples(RingTime) : 0;
    // Starts where the run-up and one full pass end exactly at the end of the signal. With 100
    // samples and a run-up of 250 that is index 50. Later passes overwrite earlier ones, so the
    // kept pass already carries the tail from before the loop point.
    std::size_t index = (dry.size() - runUp % dry.size()) % dry.size();
    for (std::size_t remaining = runUp + dry.size(); remaining > 0; --remaining) {
        float sample = 0;
        for (DelayLine& comb : combs) sample += comb.Comb(dry[index] * InputGain);
        for (DelayLine& diffuser : diffusers) sample = diffuser.Diffuse(sample);
        wet[index] = sample;
        if (++index == dry.size()) index = 0;
    }
    return wet;
}

void Master(Signal& samples, int channels, float loudness, bool loop) {
    constexpr float StandardLevel = 0.24f;  // RMS of the loudest window.
    constexpr float Window = 0.15f, FadeTime = 0.03f;
    constexpr float HighestPeak = 1.3f;  // Before limiting; a click would otherwise be raised until it distorts.
    const float peak = Peak(samples);
    // Also covers an empty signal, for which LoudestLevel would divide by zero.
    if (peak == 0) return;

    const auto width = static_cast<std::size_t>(channels);
    const float gain =
        loudness * std::min(StandardLevel / LoudestLevel(samples, ToSamples(Window) * width), HighestPeak / peak);
    for (float& sample : samples) sample = SoftLimit(sample * gain);

    // A loop has to run into its own start and gets no fade. Otherwise the last sample ends at 0,
    // and the fade takes up at most a quarter of a short sound.
    const std::size_t fade = loop ? 0 : std::min(ToSamples(FadeTime) * width, samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}
