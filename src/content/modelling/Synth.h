#pragma once

#include "engine/audio/AudioClip.h"

/// Sounds described as layers of oscillators and noise:
///
///     Synth::Clip("Thud", {.Length = 0.4f, .Reverb = 0.1f, .Layers = {
///         {.Pitch = {140, 45, 0.1f}, .Decay = 0.3f},
///         {.Shape = Wave::Noise, .Gain = 0.5f, .Decay = 0.1f, .LowPass = {3000, 300}}}});
namespace Content::Synth {

using Engine::AudioClipPtr;

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,
    Crackle,  ///< Random clicks, `Pitch` of them a second.
};

/// A frequency in Hz, or a glide between two that takes `Time` seconds (0: the whole layer).
struct Sweep {
    Sweep(double steady = 0) : Sweep(steady, steady) {}
    Sweep(double from, double to, double time = 0)
        : From(static_cast<float>(from)), To(static_cast<float>(to)), Time(static_cast<float>(time)) {}

    float From, To, Time;
};

/// A slow sine that moves something by up to `Depth` times its value.
struct Wobble {
    float Rate = 0;  ///< Hz.
    float Depth = 0;
};

/// Phase modulation: whole ratios give keys and brass, odd ones bells and metal.
struct Modulation {
    float Ratio = 0;  ///< Of the layer's pitch.
    float Depth = 0;  ///< Radians.
    float Decay = 0;  ///< Seconds to die away; 0 never.
};

struct Repetition {
    int Count = 1;
    float Interval = 0;  ///< Seconds.
    float Scatter = 0;   ///< 0..1: random variation of each repeat's time, pitch and gain.
};

/// One oscillator through its filters and envelope. A filter left at 0 is off.
struct Layer {
    Wave Shape = Wave::Sine;
    Sweep Pitch = 440;
    float Gain = 1;         ///< Level after the filters, so that equal gains carry equal energy.
    float Start = 0;        ///< Seconds into the sound.
    float Length = 0;       ///< Seconds until the release; 0 lasts until the decay or the sound ends.
    float Attack = 0.002f;  ///< Seconds.
    float Decay = 0;        ///< Seconds to fall (by 60 dB) to `Sustain`; 0 stays at full level.
    float Sustain = 0;
    float Release = 0.02f;  ///< Seconds.
    Sweep LowPass{};
    Sweep BandPass{};
    Sweep HighPass{};
    float Resonance = 0.7f;  ///< Q of the low and band pass; 5 and more rings.
    float Drive = 0;         ///< Distortion before the filters; 2 is warm, 10 harsh.
    float Detune = 0;        ///< Adds a second oscillator this fraction higher.
    Modulation Fm{};
    Wobble Vibrato{};  ///< Moves the pitch.
    Wobble Tremolo{};  ///< Moves the gain.
    Wobble Wah{};      ///< Moves the low and band pass.
    Repetition Repeat{};
};

struct Patch {
    float Length = 1;  ///< Seconds, tails included.
    /// Makes the end run into the start. Layers with no `Start`, `Length` or `Decay` become drones: their rates are
    /// rounded to whole cycles and their sweeps stay at `From`. The tails of the others wrap round.
    bool Loop = false;
    float Loudness = 1;   ///< Every sound is brought to one standard level, times this.
    float Reverb = 0;     ///< 0.1 is a street, 0.5 a hall.
    float Transpose = 1;  ///< Multiplies every pitch and filter frequency.
    std::vector<Layer> Layers{};
};

/// Costs nothing until the clip is heard. The name seeds the noise.
AudioClipPtr Clip(std::string name, Patch patch);

/// `count` takes of one patch, named `name`1, `name`2..., each with its own noise and a slightly different pitch.
std::vector<AudioClipPtr> Takes(const std::string& name, int count, const Patch& patch);

}
