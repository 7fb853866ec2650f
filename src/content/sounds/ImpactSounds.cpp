/*
 * Holds the sounds of blows, crashes, explosions, horns, machines and doors. Heavier hits are
 * built from the same kinds of layer as light ones, with longer decays, more debris and at times
 * breaking glass. Horn, HornDrone and Glass supply the voices that several rows share. Within a
 * patch the start times tell a small story, so moving one layer usually means moving those that
 * answer it.
 */
#include "content/sounds/SoundParts.h"
#include "content/sounds/SoundTables.h"

namespace Content::Sounds {
namespace {

// The pitch starts 7% low and slides up within 0.03, like a horn building pressure: 410 begins at
// about 381. The filters keep the band from 300 to 2400, and the drive roughens it. Rows sound two
// of these at once, about a major third apart.
Layer Horn(float pitch, float start, float length) {
    return {.Shape = Saw,
            .Pitch = {pitch * 0.93f, pitch, 0.03f},
            .Start = start,
            .Length = length,
            .Attack = 0.012f,
            .Release = 0.05f,
            .LowPass = 2400,
            .HighPass = 300,
            .Resonance = 2.5f,
            .Drive = 2};
}

/// The same voice held without end, for a loop.
Layer HornDrone(float pitch) {
    // Filters, resonance and drive repeat those of Horn and should change with them, or the held
    // horn will no longer match the short one. There is no slide or envelope here, since it would
    // be heard again at each turn of the loop. In "HornLoop" 410 and 515 both complete whole
    // cycles in 4 seconds, so the waves meet at the seam.
    return {.Shape = Saw, .Pitch = pitch, .LowPass = 2400, .HighPass = 300, .Resonance = 2.5f, .Drive = 2};
}

// Eleven pings 0.055 apart, each decaying over 0.16, so they overlap into a tinkle. They begin
// 0.07 after the impact, and the last starts near 0.07 + 10 * 0.055 = 0.62, which leaves it time
// to ring out in the shortest patch that uses it (1.1). The FM ratio of 1.41 is not a whole
// number, which gives the clashing overtones of glass.
Layer Glass(float gain) {
    return {
        .Pitch = 4700, .Gain = gain, .Start = 0.07f, .Decay = 0.16f, .Fm = {1.41f, 1.5f}, .Repeat = {11, 0.055f, 1}};
}

}

// Names are exact and differ by case: "hit" and "Hit" are separate rows with different layers.
// "Klaxon" has two rows, a single blast and a double one. In "TransformationMain" the motor runs
// 1.15 plus a release of 0.1, and the closing thump and clang land at 1.22, just as it dies.
// "OpenDoorSound" does the same: its creak ends at about 0.05 + 0.55 + 0.1 = 0.7, and the door's
// thump comes at 0.68.
std::vector<SoundRow> ImpactSounds() {
    // clang-format off
    return {
        {"None", 1, {.Length = 0.15f, .Loudness = 0.3f, .Layers = {Thump(180, 0.1f), Slap(900, 0.06f, 0.5f)}}},
        {"Explosion", 3, {.Length = 3, .Loudness = 1.5f, .Reverb = 0.25f, .Layers = {
            Thump(110, 1.6f), Roar({5000, 300, 1.3f}, 3.6f, 1.1f), Roar(260, 5, 0.7f), Slap(2600, 0.14f, 0.9f),
            Debris(2200, 3.4f, 0.45f, 0.15f)}}},
        {"hit", 3, {.Length = 0.3f, .Reverb = 0.05f, .Layers = {Thump(210, 0.2f), Slap(1500, 0.1f, 0.9f), Roar(700, 0.18f, 0.5f)}}},
        {"Hit", 2, {.Length = 0.4f, .Loudness = 0.7f, .Layers = {Slap(2600, 0.05f, 1), Clang(620, 0.25f, 0.6f)}}},
        {"CarHit", 3, {.Length = 0.7f, .Reverb = 0.1f, .Layers = {
            Thump(130, 0.35f), Clang(190, 0.45f, 0.5f), Slap(1400, 0.2f, 0.7f), Debris(2600, 0.5f, 0.3f)}}},
        {"CarHitHuman", 2, {.Length = 0.55f, .Reverb = 0.08f, .Layers = {
            Thump(150, 0.3f), Slap(700, 0.16f, 0.8f), Clang(140, 0.25f, 0.25f), Thump(120, 0.2f, 0.5f, 0.13f), Slap(500, 0.1f, 0.3f, 0.13f)}}},
        {"CarHitCar", 3, {.Length = 0.95f, .Loudness = 1.1f, .Reverb = 0.12f, .Layers = {
            Thump(120, 0.4f), Clang(230, 0.6f, 0.55f), Clang(410, 0.4f, 0.35f, 0.04f), Slap(2200, 0.35f, 0.7f), Debris(3400, 0.8f, 0.4f)}}},
        {"StrongCarHit", 2, {.Length = 1.5f, .Loudness = 1.35f, .Reverb = 0.18f, .Layers = {
            Thump(105, 0.7f), Clang(150, 1.4f, 0.6f), Clang(330, 1, 0.4f, 0.07f), Roar({6000, 500}, 0.8f, 0.9f),
            Debris(2800, 1.9f, 0.55f), Glass(0.16f)}}},
        {"Klaxon", 2, {.Length = 0.8f, .Loudness = 0.75f, .Reverb = 0.12f, .Layers = {Horn(410, 0, 0.5f), Horn(515, 0, 0.5f)}}},
        {"Klaxon", 1, {.Length = 0.9f, .Loudness = 0.75f, .Reverb = 0.12f, .Layers = {
            Horn(350, 0, 0.12f), Horn(440, 0, 0.12f), Horn(350, 0.22f, 0.38f), Horn(440, 0.22f, 0.38f)}}},
        // The player's own, for as long as the button is held.
        {"HornLoop", 1, {.Length = 4, .Loop = true, .Loudness = 0.7f, .Layers = {HornDrone(410), HornDrone(515)}}},
        {"KickHumen", 2, {.Length = 0.7f, .Loudness = 1.25f, .Reverb = 0.15f, .Layers = {
            Thump(190, 0.4f), Slap(1300, 0.15f, 1), Whoosh({1800, 400}, 0.05f, 0.5f, 0.25f)}}},
        {"KickCar", 2, {.Length = 1.1f, .Loudness = 1.3f, .Reverb = 0.18f, .Layers = {
            Thump(130, 0.55f), Clang(120, 0.95f, 0.7f), Slap(1800, 0.16f, 0.8f), Glass(0.05f)}}},
        {"KickObj", 2, {.Length = 0.7f, .Loudness = 1.1f, .Reverb = 0.12f, .Layers = {
            Thump(240, 0.25f), Clang(370, 0.2f, 0.5f), Slap(950, 0.14f, 0.9f), Debris(1300, 0.55f, 0.5f)}}},
        {"Mech", 2, {.Length = 0.9f, .Loudness = 1.1f, .Reverb = 0.15f, .Layers = {
            Thump(95, 0.55f), Clang(160, 0.45f, 0.45f), Whoosh({5200, 3000}, 0.03f, 0.4f, 0.15f, 0.18f),
            {.Shape = Saw, .Pitch = {170, 310}, .Gain = 0.1f, .Start = 0.25f, .Length = 0.3f, .Attack = 0.1f, .Release = 0.1f, .BandPass = 1300}}}},
        {"TransformationMain", 1, {.Length = 2, .Reverb = 0.18f, .Layers = {
            {.Shape = Saw, .Pitch = {70, 330}, .Gain = 0.3f, .Length = 1.15f, .Attack = 0.15f, .Release = 0.1f, .LowPass = {500, 3600},
             .Resonance = 4, .Detune = 0.01f, .Tremolo = {17, 0.7f}},
            {.Pitch = 420, .Gain = 0.45f, .Start = 0.08f, .Decay = 0.15f, .Fm = {2.71f, 5, 0.2f}, .Repeat = {8, 0.14f, 0.9f}},
            Thump(120, 0.55f, 1, 1.22f), Clang(170, 0.6f, 0.5f, 1.22f), Whoosh({6000, 3500}, 0.03f, 0.5f, 0.2f, 1.35f)}}},
        {"OpenDoorSound", 1, {.Length = 1, .Loudness = 0.6f, .Reverb = 0.1f, .Layers = {
            Clang(720, 0.07f, 0.5f), Slap(2500, 0.04f, 0.6f), Whoosh({700, 2200}, 0.25f, 0.7f, 0.4f, 0.05f),
            {.Shape = Saw, .Pitch = {85, 125}, .Gain = 0.2f, .Start = 0.05f, .Length = 0.55f, .Attack = 0.1f, .Release = 0.1f, .LowPass = 600},
            Thump(170, 0.18f, 0.6f, 0.68f)}}},
    };
    // clang-format on
}

}
