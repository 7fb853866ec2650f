/*
 * Synthesises the sounds of vehicles from layered waves and noise: engine loops, gear shift, tyre
 * screech, siren and rotor. Each clip is made the first time it is asked for and then kept in a
 * function's static storage, so callers get references that stay valid and share the same clips.
 * Engines differ only in the four numbers of their Voice, which one common patch turns into a loop
 * for each gear.
 */
#include "content/vehicles/VehicleSounds.h"

#include <map>

#include "content/sounds/SoundParts.h"
#include "engine/base/Names.h"

namespace Content::VehicleSounds {
namespace {

using namespace Sounds;

// Gears count from 0, so the loops are for gears 0 to 3.
constexpr int LoopsPerEngine = 4;

struct Voice {
    float Firing;      ///< Hz.
    float Brightness;  ///< The highest harmonic that gets through.
    // Drive of the main saw layer.
    float Rasp;
    // Gain of the noise band at 2200 Hz, which pulses at half the firing pitch.
    float Clatter;
};

Voice VoiceOf(EngineVoice voice) {
    switch (voice) {
        case EngineVoice::Buzzy: return {128, 11, 3, 0.1f};
        case EngineVoice::Diesel: return {84, 8, 2.5f, 0.5f};
        case EngineVoice::Snarling: return {116, 15, 7, 0.2f};
        // Two-wheelers: a high, raspy twin, and a slow single that thuds.
        case EngineVoice::Revving: return {168, 16, 6, 0.15f};
        case EngineVoice::Thumping: return {62, 10, 4, 0.45f};
        // Smooth ends up here, as would a voice added to the enum without a case of its own.
        default: return {104, 8, 2, 0.12f};
    }
}

/// Higher gears sit a little higher and bring in more road and wind.
Synth::Patch EnginePatch(const Voice& voice, int gear) {
    const float step = static_cast<float>(gear);
    // The cutoff follows the pitch, so the number of harmonics let through hangs on voice and gear
    // alone. Diesel in gear 3 has a pitch of 84 * 1.27, about 107 Hz, and a cutoff 8 + 3 = 11
    // times that, about 1173 Hz.
    const float pitch = voice.Firing * (1 + 0.09f * step), cutoff = pitch * (voice.Brightness + step);
    // clang-format off
    return {.Length = 2, .Loop = true, .Loudness = 0.7f, .Layers = {
        {.Shape = Saw, .Pitch = pitch, .LowPass = cutoff, .Resonance = 1.4f, .Drive = voice.Rasp, .Tremolo = {pitch / 4, 0.3f}},
        {.Shape = Square, .Pitch = pitch / 2, .Gain = 0.6f, .LowPass = pitch * 3, .Tremolo = {pitch / 8, 0.2f}},
        {.Shape = Saw, .Pitch = pitch * 1.5f, .Gain = 0.25f, .BandPass = pitch * 6, .Resonance = 2, .Wah = {3, 0.1f}},
        {.Shape = Noise, .Gain = voice.Clatter, .BandPass = 2200, .Resonance = 1.5f, .Tremolo = {pitch / 2, 1}},
        {.Shape = Noise, .Gain = 0.12f + 0.07f * step, .LowPass = 900, .HighPass = 120}}};
    // clang-format on
}

}

const std::vector<AudioClipPtr>& EngineLoops(EngineVoice voice) {
    static std::map<EngineVoice, std::vector<AudioClipPtr>> made;
    // The first request for a voice inserts an empty list. A std::map does not move its elements,
    // so references handed out earlier survive the adding of other voices.
    std::vector<AudioClipPtr>& loops = made[voice];
    // Starts from what is already there: on a second call the size is 4 and nothing is made again.
    for (int gear = static_cast<int>(loops.size()); gear < LoopsPerEngine; ++gear) {
        const std::string name = "Engine" + Engine::EnumName(voice) + std::to_string(gear);
        loops.push_back(Synth::Clip(name, EnginePatch(VoiceOf(voice), gear)));
    }
    return loops;
}

// clang-format off
const AudioClipPtr& GearShift() {
    // Played once, so unlike the other clips here it is not a loop.
    static const AudioClipPtr clip = Synth::Clip("GearShift", {.Length = 0.35f, .Loudness = 0.45f, .Layers = {
        Slap(1400, 0.04f, 0.6f), Thump(120, 0.14f, 1, 0.05f), Whoosh({3800, 2000}, 0.02f, 0.22f, 0.35f, 0.04f)}});
    return clip;
}

// Two tones that are not in a simple ratio, each wavering and pulsing at its own rate, keep the
// squeal from sounding like a steady note; the noise adds the rubber's hiss.
const AudioClipPtr& Screech() {
    static const AudioClipPtr clip = Synth::Clip("Screech", {.Length = 1.5f, .Loop = true, .Loudness = 0.6f, .Layers = {
        {.Shape = Triangle, .Pitch = 1050, .Drive = 2, .Vibrato = {17, 0.03f}, .Tremolo = {23, 0.35f}},
        {.Shape = Triangle, .Pitch = 1390, .Gain = 0.6f, .Vibrato = {11, 0.04f}, .Tremolo = {31, 0.5f}},
        {.Shape = Noise, .Gain = 0.8f, .BandPass = 1250, .Resonance = 7, .Wah = {5, 0.1f}},
        {.Shape = Noise, .Gain = 0.4f, .LowPass = 500}}});
    return clip;
}

const AudioClipPtr& Siren() {
    // The layers lie an octave apart, 950 and 475 Hz, and must keep the same vibrato so that they
    // wail as one. At 0.5 Hz the four seconds hold two whole sweeps, which lets the loop close.
    static const AudioClipPtr clip = Synth::Clip("Siren", {.Length = 4, .Loop = true, .Loudness = 0.8f, .Layers = {
        {.Shape = Square, .Pitch = 950, .LowPass = 2600, .Vibrato = {0.5f, 0.32f}},
        {.Shape = Saw, .Pitch = 475, .Gain = 0.35f, .BandPass = 1400, .Resonance = 1.5f, .Vibrato = {0.5f, 0.32f}}}});
    return clip;
}

const AudioClipPtr& RotorLoop() {
    // Sixteen beats of the main blades and sixty of the tail's in the two seconds, so that the loop closes.
    static const AudioClipPtr clip = Synth::Clip("RotorLoop", {.Length = 2, .Loop = true, .Loudness = 0.75f, .Layers = {
        {.Shape = Noise, .LowPass = 420, .Tremolo = {8, 0.95f}},
        {.Shape = Saw, .Pitch = 48, .Gain = 0.7f, .LowPass = 160, .Tremolo = {8, 0.9f}},
        {.Shape = Noise, .Gain = 0.25f, .BandPass = 1500, .Resonance = 1.5f, .Tremolo = {30, 0.6f}},
        {.Shape = Sine, .Pitch = 1760, .Gain = 0.08f, .Vibrato = {0.5f, 0.01f}}}});
    return clip;
}
// clang-format on

}
