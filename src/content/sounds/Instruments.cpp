/*
 * Defines the voices that songs are played with, each as a list of layers sounding together. Drums
 * give their pitch as a frequency or are plain noise, so they sound the same whatever the note. In
 * the melodic voices Pitch is a multiple of the note played: 1 is the note itself, 0.5 the octave
 * below. Filter frequencies are fixed in both kinds, so high notes come out duller than low ones.
 */
#include "content/sounds/Instruments.h"

#include "content/sounds/SoundParts.h"

namespace Content::Sounds::Instruments {

// clang-format off
Instrument Kick() { return {{.Pitch = {160, 50, 0.06f}, .Decay = 0.4f, .Drive = 1.5f}, Slap(3000, 0.025f, 0.3f)}; }
// The triangle is the drum's body and is gone after 0.16, while the noise rattles on for 0.3.
Instrument Snare() {
    return {{.Shape = Triangle, .Pitch = {240, 175, 0.04f}, .Gain = 0.7f, .Decay = 0.16f},
            {.Shape = Noise, .Gain = 0.8f, .Decay = 0.3f, .LowPass = 7500, .HighPass = 900}};
}
Instrument Rim() { return {{.Pitch = 460, .Decay = 0.09f, .Fm = {3.7f, 2, 0.05f}}, Slap(2600, 0.06f, 0.6f)}; }
Instrument Hat() { return {{.Shape = Noise, .Attack = 0.001f, .Decay = 0.09f, .LowPass = 13000, .HighPass = 7000}}; }
// Noise like that of the hat, but decaying over 2.2 instead of 0.09, with the top closing from
// 13000 to 7000 as it fades.
Instrument Cymbal() { return {{.Shape = Noise, .Decay = 2.2f, .LowPass = {13000, 7000}, .HighPass = 4200}}; }

Instrument RoundBass() { return {{.Pitch = 1, .Attack = 0.006f, .Decay = 1.2f, .Sustain = 0.5f, .Release = 0.06f, .Fm = {1, 1.8f, 1.5f}}}; }
// The low-pass falls from 1900 to 380 within 0.14, so each note starts bright and turns dark.
Instrument SawBass() {
    return {{.Shape = Saw, .Pitch = 1, .Attack = 0.004f, .Decay = 0.6f, .Sustain = 0.6f, .Release = 0.04f, .LowPass = {1900, 380, 0.14f}, .Resonance = 2}};
}

Instrument Pad() { return {{.Shape = Saw, .Pitch = 1, .Attack = 0.2f, .Release = 0.45f, .LowPass = 1600, .Detune = 0.006f, .Wah = {0.4f, 0.3f}}}; }
// The second layer, at seven times the note, is the strike of the hammer: quiet and gone in 0.15,
// while the first rings on.
Instrument Keys() {
    return {{.Pitch = 1, .Attack = 0.004f, .Decay = 2.5f, .Sustain = 0.15f, .Release = 0.15f, .Fm = {1, 1.7f, 2}, .Tremolo = {4.5f, 0.15f}},
            {.Pitch = 7, .Gain = 0.08f, .Decay = 0.15f}};
}
// The detune is a fraction of the pitch: a note at 110 also sounds at 110 * 1.4983, about 165, and
// the drive distorts the two together.
Instrument Guitar() {
    // Detuned by a fifth, one string becomes a power chord.
    return {{.Shape = Saw, .Pitch = 1, .Attack = 0.004f, .Decay = 0.8f, .Sustain = 0.6f, .Release = 0.04f, .LowPass = 2900, .HighPass = 110,
             .Resonance = 1.3f, .Drive = 7, .Detune = 0.4983f}};
}
Instrument Pluck() {
    return {{.Shape = Square, .Pitch = 1, .Decay = 0.45f, .Release = 0.12f, .LowPass = {4500, 700, 0.16f}, .Resonance = 1.8f, .Detune = 0.004f}};
}

// The triangle adds body an octave below the saw.
Instrument Lead() {
    return {{.Shape = Saw, .Pitch = 1, .Attack = 0.01f, .Decay = 0.9f, .Sustain = 0.65f, .Release = 0.1f, .LowPass = {4600, 2500, 0.3f},
             .Resonance = 1.2f, .Detune = 0.004f, .Vibrato = {5.5f, 0.004f}},
            {.Shape = Triangle, .Pitch = 0.5, .Gain = 0.4f, .Attack = 0.01f, .Release = 0.1f}};
}
// Starts 2% flat, and the filter opens upwards from 900 to 3200, unlike the basses, so a note
// seems to be blown into.
Instrument Brass() {
    return {{.Shape = Saw, .Pitch = {0.98, 1, 0.04}, .Attack = 0.02f, .Decay = 0.8f, .Sustain = 0.7f, .Release = 0.09f,
             .LowPass = {900, 3200, 0.07f}, .Detune = 0.003f, .Vibrato = {5, 0.003f}}};
}
// The noise is the puff of air at the start. It doesn't follow the note and dies within 0.3.
Instrument Flute() {
    return {{.Pitch = 1, .Attack = 0.04f, .Decay = 1.5f, .Sustain = 0.7f, .Release = 0.12f, .Fm = {1, 0.7f}, .Vibrato = {5, 0.005f}},
            {.Shape = Noise, .Gain = 0.06f, .Attack = 0.02f, .Decay = 0.3f, .BandPass = 2800, .Resonance = 2}};
}
Instrument Bell() { return {{.Pitch = 1, .Decay = 1.6f, .Release = 0.5f, .Fm = {4, 1.3f, 0.6f}, .Tremolo = {5, 0.2f}}}; }
// clang-format on

}
