/*
 * Builds the table of weapon sounds: shots, reloads, swings and hits. Most firearms come from
 * Gunshot, which derives a whole patch from four numbers, and With adds mechanical clicks to a
 * finished patch. The remaining rows list their layers directly, using the shared parts along with
 * Clack and Zap from here. Nothing is synthesised in this table; it only describes recipes, which
 * Sounds.cpp renders.
 */
#include "content/sounds/SoundParts.h"
#include "content/sounds/SoundTables.h"

namespace Content::Sounds {
namespace {

/// A crack, a thump of the given pitch, and a tail that dies in `decay` seconds.
Synth::Patch Gunshot(float body, float crack, float decay, float loudness) {
    // All timing hangs on `decay`, so a longer shot stretches its thump and tail together while
    // the crack stays at 0.05 seconds. For PistolShot, 0.4 gives a length of 0.55, a thump that
    // decays in 0.18, and a roar whose cutoff falls from 2600 * 2.2 = 5720 Hz to 350. The extra
    // 0.15 leaves room after the tail's decay.
    return {.Length = decay + 0.15f,
            .Loudness = loudness,
            .Reverb = 0.16f,
            .Layers = {Slap(crack, 0.05f, 1), Thump(body, decay * 0.45f),
                       Roar({crack * 2.2f, 350, decay * 0.5f}, decay, 0.9f)}};
}

// Works on its own copy of the patch and leaves Length as it was, so added layers must fit in the
// time already there. PumpShot lasts 0.8 + 0.15 = 0.95 seconds, and its second clack starts at
// 0.58 with a decay of 0.07.
Synth::Patch With(Synth::Patch patch, std::initializer_list<Layer> more) {
    patch.Layers.insert(patch.Layers.end(), more);
    return patch;
}

/// Two bits of steel meeting.
Layer Clack(float pitch, float start, float gain = 1) {
    // The same noise burst as Slap but with a resonance of 7 in place of 1.2, which narrows the
    // band until a pitch can be heard. Start comes second here and gain third, unlike in Slap.
    return {.Shape = Noise,
            .Gain = gain,
            .Start = start,
            .Attack = 0.001f,
            .Decay = 0.07f,
            .BandPass = pitch,
            .Resonance = 7};
}

// A buzzing tone that slides along `pitch`. The low-pass always closes from 7000 to 900, whatever
// the pitch, so the sound dulls as it fades even when the slide is small, as in EyeBeamShot's 150
// to 135.
Layer Zap(Synth::Sweep pitch, float decay, float gain = 1, float start = 0) {
    return {.Shape = Saw,
            .Pitch = pitch,
            .Gain = gain,
            .Start = start,
            .Decay = decay,
            .LowPass = {7000, 900},
            .Resonance = 3,
            .Detune = 0.02f};
}

}

// Names are the keys by which Sounds::Takes finds a sound, and the exhibit also sorts by them:
// "Shot", "Reload" and "Swing" put a row into a family. The hits belong to none and are labelled
// by their place in the table, so PunchHit, at index 22, is shown as kind "weapon22", and a row
// inserted above it changes that. ShotgunShot and PumpShot repeat the same Gunshot numbers; change
// both to keep them alike. In the reloads, layers that share a start make one event, such as the
// clack and thump at 0.68 in ReloadMagazine.
std::vector<SoundRow> WeaponSounds() {
    // clang-format off
    return {
        {"PistolShot", 1, Gunshot(230, 2600, 0.4f, 1.1f)},
        {"RevolverShot", 1, Gunshot(150, 1900, 0.8f, 0.95f)},
        {"SmgShot", 1, Gunshot(260, 3100, 0.2f, 1)},
        {"RifleShot", 1, With(Gunshot(160, 2000, 0.38f, 0.9f), {Clack(1500, 0.045f, 0.25f)})},
        {"CarbineShot", 1, Gunshot(200, 3400, 0.3f, 1)},
        {"ShotgunShot", 1, Gunshot(115, 1300, 0.8f, 1)},
        {"PumpShot", 1, With(Gunshot(115, 1300, 0.8f, 1), {Clack(1100, 0.42f, 0.4f), Clack(1700, 0.58f, 0.45f)})},
        {"GrenadeShot", 1, {.Length = 0.6f, .Loudness = 1.05f, .Reverb = 0.1f, .Layers = {
            Thump(190, 0.3f), Whoosh({520, 180}, 0.004f, 0.25f, 0.8f), Clack(1300, 0.3f, 0.25f)}}},
        {"RocketShot", 1, {.Length = 1.4f, .Loudness = 1, .Reverb = 0.18f, .Layers = {
            Thump(120, 0.35f), Slap(1500, 0.1f, 0.7f), Whoosh({2600, 500}, 0.05f, 1.8f, 0.9f), Roar(500, 1.2f, 0.5f)}}},
        {"TankShot", 1, {.Length = 1.8f, .Loudness = 0.7f, .Reverb = 0.3f, .Layers = {
            Slap(1100, 0.12f, 1), Thump(60, 0.9f), Thump(140, 0.4f, 0.7f), Roar(380, 1.5f, 0.6f), Debris(2600, 0.5f, 0.3f)}}},
        {"BlasterShot", 1, {.Length = 0.4f, .Loudness = 0.8f, .Reverb = 0.12f, .Layers = {
            Zap({1900, 170, 0.18f}, 0.35f), Thump(220, 0.12f, 0.6f), Slap(4200, 0.04f, 0.4f)}}},
        {"LaserShot", 1, {.Length = 0.35f, .Loudness = 0.7f, .Reverb = 0.12f, .Layers = {
            Zap({2800, 620, 0.1f}, 0.3f), Zap({210, 160}, 0.35f, 0.7f), Slap(6000, 0.1f, 0.3f)}}},
        {"RailShot", 1, {.Length = 1.1f, .Loudness = 0.95f, .Reverb = 0.25f, .Layers = {
            Slap(4200, 0.08f, 1), Thump(130, 0.5f), Zap({3600, 90, 0.35f}, 0.9f, 0.7f), Clang(880, 0.9f, 0.25f)}}},
        {"EyeBeamShot", 1, {.Length = 0.3f, .Loudness = 0.8f, .Reverb = 0.08f, .Layers = {
            Zap({150, 135}, 0.5f), Whoosh({3200, 2400}, 0.01f, 0.4f, 0.6f), Debris(3800, 0.4f, 0.4f)}}},

        {"ReloadMagazine", 1, {.Length = 1.15f, .Loudness = 0.75f, .Reverb = 0.04f, .Layers = {
            Clack(2400, 0.05f, 0.6f), Whoosh({1400, 800}, 0.03f, 0.15f, 0.2f, 0.1f), Clack(1200, 0.68f), Thump(260, 0.06f, 0.4f, 0.68f),
            Clack(2000, 0.9f, 0.7f), Clack(2900, 1.01f)}}},
        {"ReloadShells", 1, {.Length = 1.45f, .Loudness = 0.75f, .Reverb = 0.04f, .Layers = {
            Clack(900, 0.15f, 0.6f), Clack(960, 0.42f, 0.6f), Clack(880, 0.7f, 0.6f), Clack(1100, 1.08f), Clack(1700, 1.24f),
            Thump(240, 0.07f, 0.4f, 1.24f)}}},
        {"ReloadHeavy", 1, {.Length = 1.7f, .Loudness = 0.6f, .Reverb = 0.06f, .Layers = {
            Clack(800, 0.1f), Clang(420, 0.25f, 0.2f, 0.1f), Whoosh({500, 1100}, 0.2f, 0.3f, 0.3f, 0.65f), Clack(650, 1.15f),
            Thump(170, 0.14f, 0.6f, 1.15f), Clack(1600, 1.45f, 0.8f)}}},
        {"ReloadEnergy", 1, {.Length = 1.2f, .Loudness = 0.5f, .Reverb = 0.06f, .Layers = {
            Clack(1800, 0.05f), Clack(1300, 0.4f),
            {.Shape = Triangle, .Pitch = {200, 1800}, .Gain = 0.25f, .Start = 0.42f, .Length = 0.55f, .Attack = 0.3f, .Detune = 0.01f},
            Chime(1900, 0.97f, 0.2f, 0.3f)}}},

        {"SwingLight", 1, {.Length = 0.4f, .Loudness = 0.45f, .Layers = {Whoosh({450, 1500}, 0.13f, 0.2f, 1, 0.04f)}}},
        {"SwingHeavy", 1, {.Length = 0.6f, .Loudness = 0.6f, .Layers = {Whoosh({220, 850}, 0.2f, 0.3f, 1, 0.08f)}}},
        {"SwingBlade", 1, {.Length = 0.45f, .Loudness = 0.45f, .Layers = {Whoosh({1200, 4200}, 0.14f, 0.2f, 1, 0.04f)}}},
        {"SwingPlasma", 1, {.Length = 0.55f, .Loudness = 0.6f, .Reverb = 0.08f, .Layers = {
            Whoosh({900, 3200}, 0.14f, 0.25f, 0.6f, 0.04f),
            {.Shape = Saw, .Pitch = {150, 85}, .Attack = 0.16f, .Decay = 0.4f, .LowPass = {2200, 400}, .Detune = 0.03f}}}},

        {"PunchHit", 1, {.Length = 0.3f, .Reverb = 0.05f, .Layers = {Thump(190, 0.2f), Slap(1300, 0.07f, 0.9f), Roar(600, 0.14f, 0.4f)}}},
        {"ClubHit", 1, {.Length = 0.35f, .Loudness = 1.05f, .Reverb = 0.07f, .Layers = {Thump(160, 0.25f), Clack(620, 0), Slap(1700, 0.05f, 0.6f)}}},
        {"PipeHit", 1, {.Length = 0.55f, .Reverb = 0.08f, .Layers = {Thump(170, 0.2f), Clang(720, 0.5f, 0.35f), Slap(2100, 0.05f, 0.7f)}}},
        {"BladeHit", 1, {.Length = 0.3f, .Loudness = 0.9f, .Reverb = 0.04f, .Layers = {
            Thump(210, 0.12f, 0.7f), Whoosh({5200, 1400}, 0.004f, 0.22f, 1), Slap(900, 0.1f, 0.4f, 0.03f)}}},
        {"BulletHit", 1, {.Length = 0.18f, .Loudness = 0.6f, .Layers = {Thump(300, 0.09f), Slap(1900, 0.05f, 0.9f)}}},
        {"EnergyHit", 1, {.Length = 0.35f, .Loudness = 0.6f, .Reverb = 0.06f, .Layers = {
            Zap({700, 110}, 0.18f, 0.7f), Debris(4200, 0.4f, 0.7f), Slap(5200, 0.25f, 0.4f)}}},
    };
    // clang-format on
}

}
