/*
 * Describes the looping background of each kind of place as layers of synthesized sound. Small
 * builders turn a few numbers into a Layer, and AmbientLoops combines them into one patch per
 * place. Washes run through the whole loop as its bed, while swells, chirps, gulls and horns are
 * set at chosen seconds within it. A start time therefore has to be read against the Length of its
 * own patch.
 */
#include "content/sounds/SoundParts.h"
#include "content/sounds/SoundTables.h"

namespace Content::Sounds {
namespace {

/// A steady wash of noise that swells `rate` times a second.
Layer Wash(float pitch, float rate, float depth, float gain) {
    // The band is centred on the pitch, with the low-pass an octave above it. Tremolo and wah
    // share one rate, so the sound grows brighter as part of the same slow movement: a rate of 0.1
    // gives one swell in ten seconds.
    return {.Shape = Noise,
            .Gain = gain,
            .LowPass = pitch * 2,
            .BandPass = pitch,
            .Tremolo = {rate, depth},
            .Wah = {rate, depth / 2}};
}

/// Something that comes near and goes away: a passing car, a wave.
Layer Swell(Synth::Sweep pitch, float start, float rise, float gain, Synth::Repetition repeat) {
    // The fade is five times as long as the approach. In "City" a rise of 1.4 gives a decay of 7
    // against an interval of 5, so one car is still fading as the next arrives.
    return {.Shape = Noise,
            .Gain = gain,
            .Start = start,
            .Attack = rise,
            .Decay = rise * 5,
            .LowPass = pitch,
            .HighPass = 90,
            .Repeat = repeat};
}

// Each note takes 0.4 of the interval, which keeps neighbours apart. At the shortest interval
// used, 0.075, that is 0.03 plus a release of 0.03, still short of the next note.
Layer Chirps(Synth::Sweep pitch, float start, int count, float interval, float gain) {
    return {.Pitch = pitch,
            .Gain = gain,
            .Start = start,
            .Length = interval * 0.4f,
            .Attack = 0.012f,
            .Release = 0.03f,
            .Vibrato = {38, 0.04f},
            .Repeat = {count, interval, 0.25f}};
}

// A falling, nasal cry. Length and release add up to 0.29, within the interval of 0.38, so the
// cries stay separate.
Layer Gull(float start, int cries, float gain) {
    return {.Shape = Saw,
            .Pitch = {1500, 950},
            .Gain = gain,
            .Start = start,
            .Length = 0.17f,
            .Attack = 0.04f,
            .Release = 0.12f,
            .BandPass = {2600, 1800},
            .Resonance = 3,
            .Vibrato = {31, 0.02f},
            .Repeat = {cries, 0.38f, 0.2f}};
}

// Attack and release scale with the length, so a toot of 0.13 keeps the shape of a long blast. The
// detune of 0.26 is wide enough to be heard as a second note about a major third up: 390 sounds
// with roughly 491.
Layer FarHorn(float pitch, float start, float length, float gain) {
    return {.Shape = Saw,
            .Pitch = pitch,
            .Gain = gain,
            .Start = start,
            .Length = length,
            .Attack = length / 8,
            .Release = length / 3,
            .LowPass = pitch * 3.5f,
            .Detune = 0.26f};
}

}

// Where a swell repeats through a loop, count times interval should match Length to keep the
// spacing even across the seam: "City" has 4 * 5 = 20 and "Shore" 3 * 7 = 21.
std::vector<SoundRow> AmbientLoops() {
    // clang-format off
    return {
        {"City", 1, {.Length = 20, .Loop = true, .Loudness = 0.45f, .Reverb = 0.4f, .Layers = {
            Wash(110, 0.1f, 0.2f, 0.6f), Wash(520, 0.35f, 0.2f, 0.25f), Swell({1700, 450}, 1, 1.4f, 0.8f, {4, 5, 0.7f}),
            FarHorn(390, 6.2f, 0.4f, 0.3f), FarHorn(470, 14.5f, 0.13f, 0.2f), FarHorn(470, 14.75f, 0.22f, 0.2f)}}},
        {"Park", 1, {.Length = 18, .Loop = true, .Loudness = 0.35f, .Reverb = 0.3f, .Layers = {
            Wash(260, 0.11f, 0.3f, 0.16f), Wash(2200, 0.17f, 0.5f, 0.04f),
            Chirps({3100, 4300}, 0.8f, 4, 0.16f, 0.5f), Chirps({4800, 3500}, 3.6f, 9, 0.075f, 0.3f), Chirps({2300, 1950}, 6.2f, 2, 0.45f, 0.4f),
            Chirps({3300, 4600}, 9.1f, 3, 0.19f, 0.45f), Chirps({2700, 3500}, 11.9f, 6, 0.11f, 0.25f), Chirps({5200, 3900}, 15.2f, 5, 0.13f, 0.35f)}}},
        {"Shore", 1, {.Length = 21, .Loop = true, .Loudness = 0.55f, .Reverb = 0.2f, .Layers = {
            Wash(200, 0.14f, 0.3f, 0.35f), Swell({500, 1500, 2}, 0.5f, 2, 1, {3, 7, 0.3f}), Swell({7000, 2500}, 2.1f, 0.9f, 0.5f, {3, 7, 0.2f}),
            Gull(5.4f, 3, 0.14f), Gull(16.8f, 2, 0.1f)}}},
        {"Docks", 1, {.Length = 24, .Loop = true, .Loudness = 0.5f, .Reverb = 0.45f, .Layers = {
            Wash(380, 0.62f, 0.35f, 0.2f), Wash(1300, 0.29f, 0.4f, 0.05f),
            {.Shape = Saw, .Pitch = 46, .Gain = 0.18f, .LowPass = 190, .Tremolo = {7, 0.4f}},
            Clang(210, 1.2f, 0.45f, 2.5f), Clang(150, 1.5f, 0.5f, 8.2f), Clang(260, 0.8f, 0.3f, 8.7f), Clang(180, 1.2f, 0.35f, 20.5f),
            FarHorn(87, 13, 2.2f, 0.6f), Gull(4.6f, 4, 0.15f), Gull(18.4f, 2, 0.12f)}}},
        // A crowd behind the arena's walls: a murmur that now and then swells into a cheer.
        {"ArenaHall", 1, {.Length = 16, .Loop = true, .Loudness = 0.5f, .Reverb = 0.7f, .Layers = {
            Wash(330, 0.3f, 0.4f, 0.5f), Wash(760, 0.45f, 0.5f, 0.3f),
            Swell({600, 1500}, 2.5f, 2.2f, 0.6f, {4, 6, 0.4f}), Swell({700, 1700}, 10.5f, 1.8f, 0.5f, {4, 6, 0.35f})}}},
    };
    // clang-format on
}

}
