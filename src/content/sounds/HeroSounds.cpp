/*
 * Holds the sounds of the hero's own movement: steps, landings, the rope, flight, climbing, breath
 * and wind. Single events are stacks of short layers, usually a low thump for weight, slaps for
 * contact and debris or a whoosh for the tail. "Climbing", "Wind" and "WindFast" are loops and
 * have to join end to start. Gust and Breath cover the two voices that are used several times with
 * different numbers.
 */
#include "content/sounds/SoundParts.h"
#include "content/sounds/SoundTables.h"

namespace Content::Sounds {
namespace {

// The wah runs at 0.6 of the tremolo's rate, so loudness and tone drift apart and the wind sounds
// less regular: at rate 0.5 the volume cycles every 2 seconds, the tone about every 3.3. A high
// resonance narrows the band towards a whistle, as in the layer at 1050 with resonance 9.
Layer Gust(float pitch, float resonance, float rate, float gain) {
    return {.Shape = Noise,
            .Gain = gain,
            .LowPass = pitch * 3,
            .BandPass = pitch,
            .Resonance = resonance,
            .Tremolo = {rate, 0.3f},
            .Wah = {rate * 0.6f, 0.3f}};
}

// Three breaths 0.72 apart. In "OutOfBreath" a rising band at 0.02 breathes in and falling bands
// at 0.33 breathe out. The last breath out starts near 0.33 + 2 * 0.72 = 1.77 and decays over
// 0.55, ending just inside the patch's 2.4.
Layer Breath(Synth::Sweep throat, float start, float attack, float gain) {
    return {.Shape = Noise,
            .Gain = gain,
            .Start = start,
            .Attack = attack,
            .Decay = 0.55f,
            .LowPass = 3200,
            .BandPass = throat,
            .Resonance = 3,
            .Repeat = {3, 0.72f, 0.12f}};
}

}

// In "Climbing" both layers share the same start and repeat, so thud and scrape fall together, and
// 4 * 0.3 equals the Length of 1.2, which keeps the rhythm even where the loop joins. A change to
// one of these numbers needs the others changed too. "WindFast" differs from "Wind" mainly in its
// low gust, whose rate of 11 turns a slow swell into a flutter.
std::vector<SoundRow> HeroSounds() {
    // clang-format off
    return {
        {"Footstep", 4, {.Length = 0.2f, .Loudness = 0.35f, .Reverb = 0.04f, .Layers = {
            Thump(170, 0.09f), Slap(1100, 0.06f, 0.7f), Slap(2600, 0.07f, 0.25f, 0.035f), Debris(3800, 0.12f, 0.15f)}}},
        {"Splash", 3, {.Length = 0.9f, .Loudness = 0.65f, .Reverb = 0.1f, .Layers = {
            Thump(190, 0.16f, 0.5f), Whoosh({700, 2600, 0.15f}, 0.02f, 0.5f, 0.8f),
            {.Shape = Noise, .Gain = 0.35f, .Attack = 0.05f, .Decay = 0.8f, .LowPass = {9000, 4000}, .HighPass = 2200},
            {.Pitch = {520, 1250}, .Gain = 0.14f, .Start = 0.1f, .Decay = 0.08f, .Repeat = {8, 0.065f, 1}}}}},
        {"NormalLanding", 2, {.Length = 0.35f, .Loudness = 0.65f, .Reverb = 0.05f, .Layers = {
            Thump(150, 0.2f), Slap(900, 0.1f, 0.6f), Slap(1300, 0.09f, 0.4f, 0.045f), Debris(3200, 0.22f, 0.2f)}}},
        {"HardLanding", 2, {.Length = 1.3f, .Loudness = 1.35f, .Reverb = 0.2f, .Layers = {
            Thump(115, 0.8f), Roar({2800, 140, 0.35f}, 1.1f, 0.8f), Slap(1700, 0.1f, 0.7f), Debris(1900, 1.1f, 0.4f, 0.06f)}}},
        {"RopeShoot", 2, {.Length = 0.6f, .Loudness = 0.8f, .Reverb = 0.1f, .Layers = {
            Thump(330, 0.09f, 0.7f), Slap(3400, 0.05f, 0.8f), Whoosh({900, 5200, 0.25f}, 0.03f, 0.5f, 0.7f),
            {.Shape = Saw, .Pitch = {420, 130}, .Gain = 0.3f, .Decay = 0.55f, .BandPass = 2300, .Resonance = 2, .Tremolo = {48, 0.8f}}}}},
        {"TakeOff", 1, {.Length = 1.1f, .Loudness = 0.9f, .Reverb = 0.15f, .Layers = {
            Thump(120, 0.35f, 0.8f), Whoosh({300, 3200, 0.5f}, 0.08f, 0.95f, 1),
            {.Shape = Saw, .Pitch = {70, 260, 0.5f}, .Gain = 0.2f, .Attack = 0.06f, .Decay = 0.9f, .LowPass = {400, 1800}, .Detune = 0.01f}}}},
        {"SonicBoom", 1, {.Length = 1.4f, .Loudness = 1.1f, .Reverb = 0.3f, .Layers = {
            Thump(95, 0.6f), Slap(1500, 0.08f, 0.7f), Roar({3800, 200, 0.5f}, 1.2f, 0.7f)}}},
        {"Climbing", 1, {.Length = 1.2f, .Loop = true, .Loudness = 0.35f, .Layers = {
            {.Pitch = {190, 80, 0.06f}, .Start = 0.01f, .Decay = 0.1f, .Repeat = {4, 0.3f, 0.15f}},
            {.Shape = Noise, .Gain = 0.6f, .Start = 0.01f, .Decay = 0.2f, .BandPass = {2200, 1200}, .Repeat = {4, 0.3f, 0.15f}}}}},
        {"OutOfBreath", 1, {.Length = 2.4f, .Loudness = 0.4f, .Layers = {
            Breath({1500, 1950}, 0.02f, 0.17f, 0.5f), Breath({1150, 850}, 0.33f, 0.05f, 1), Breath({720, 600}, 0.33f, 0.05f, 0.6f)}}},
        {"Wind", 1, {.Length = 6, .Loop = true, .Loudness = 0.55f, .Layers = {
            Gust(180, 0.8f, 0.33f, 0.8f), Gust(520, 2, 0.5f, 1), Gust(1050, 9, 0.3f, 0.3f)}}},
        {"WindFast", 1, {.Length = 4, .Loop = true, .Loudness = 0.8f, .Layers = {
            Gust(130, 0.8f, 11, 0.9f), Gust(800, 1.2f, 0.75f, 1), Gust(2100, 7, 0.5f, 0.35f)}}},
    };
    // clang-format on
}

}
