#pragma once

#include "content/modelling/Synth.h"

/// Layers that many sounds are built from. Pitches are in Hz and times in seconds.
namespace Content::Sounds {

using Synth::Layer;
using enum Synth::Wave;

/// The weight of a blow: a low tone that drops.
inline Layer Thump(float pitch, float decay, float gain = 1, float start = 0) {
    return {.Pitch = {pitch, pitch * 0.35f, decay * 0.4f}, .Gain = gain, .Start = start, .Decay = decay, .Drive = 1.6f};
}

/// The crack of a blow: a burst of noise round one pitch.
inline Layer Slap(float pitch, float decay, float gain, float start = 0) {
    return {.Shape = Noise,
            .Gain = gain,
            .Start = start,
            .Attack = 0.001f,
            .Decay = decay,
            .BandPass = {pitch, pitch * 0.5f},
            .Resonance = 1.2f};
}

/// Struck sheet metal.
inline Layer Clang(float pitch, float decay, float gain, float start = 0) {
    return {.Pitch = {pitch, pitch * 0.96f},
            .Gain = gain,
            .Start = start,
            .Decay = decay,
            .Detune = 0.37f,
            .Fm = {2.71f, 5, decay * 1.5f}};
}

/// A small bell.
inline Layer Chime(float pitch, float start, float decay = 0.6f, float gain = 1) {
    return {.Pitch = pitch,
            .Gain = gain,
            .Start = start,
            .Decay = decay,
            .Detune = 0.003f,
            .Fm = {3.5f, 1.6f, decay * 0.6f}};
}

/// Bits falling about.
inline Layer Debris(float pitch, float decay, float gain, float start = 0) {
    return {.Shape = Crackle,
            .Pitch = {400, 40},
            .Gain = gain,
            .Start = start,
            .Decay = decay,
            .BandPass = pitch,
            .Resonance = 3};
}

/// Air rushing past, rising or falling.
inline Layer Whoosh(Synth::Sweep pitch, float attack, float decay, float gain, float start = 0) {
    return {.Shape = Noise,
            .Gain = gain,
            .Start = start,
            .Attack = attack,
            .Decay = decay,
            .BandPass = pitch,
            .Resonance = 2.5f};
}

/// Noise that darkens as it dies away.
inline Layer Roar(Synth::Sweep cutoff, float decay, float gain) {
    return {.Shape = Noise, .Gain = gain, .Decay = decay, .LowPass = cutoff, .HighPass = 30};
}

}
