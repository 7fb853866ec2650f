/*
 * Builds the table of sounds for things the player picks up, each a short recipe of layers from
 * SoundParts.h that Sounds.cpp turns into clips.
 */
#include "content/sounds/SoundParts.h"
#include "content/sounds/SoundTables.h"

namespace Content::Sounds {

// Chime takes its start as the second argument, the other parts as their last. TakeWeapon shows
// the timing: a slap and a clang at 0, a whoosh at 0.07, then slap, clang and thump together at
// 0.22 as a second blow.
std::vector<SoundRow> PickUpSounds() {
    // clang-format off
    return {
        {"TakeMoney", 1, {.Length = 0.7f, .Loudness = 0.7f, .Reverb = 0.1f, .Layers = {
            Debris(5200, 0.2f, 0.5f), Chime(1319, 0, 0.25f), Chime(1976, 0.07f, 0.55f)}}},
        {"TakeBullets", 1, {.Length = 0.45f, .Loudness = 1.1f, .Reverb = 0.08f, .Layers = {
            Slap(2600, 0.05f, 1), Debris(3400, 0.18f, 0.7f), Clang(1500, 0.1f, 0.4f, 0.12f),
            Slap(1500, 0.07f, 1, 0.12f), Thump(220, 0.1f, 0.6f, 0.12f)}}},
        {"TakeHealth", 1, {.Length = 0.9f, .Loudness = 0.7f, .Reverb = 0.2f, .Layers = {
            Whoosh({700, 3200}, 0.15f, 0.3f, 0.3f), Chime(523, 0, 0.4f), Chime(659, 0.08f, 0.45f), Chime(1047, 0.16f)}}},
        {"TakeQuestItem", 1, {.Length = 1, .Loudness = 0.75f, .Reverb = 0.25f, .Layers = {
            Slap(1800, 0.06f, 0.5f), Chime(784, 0, 0.3f), Chime(1175, 0.09f, 0.3f), Chime(988, 0.18f, 0.3f),
            Chime(1568, 0.27f)}}},
        {"TakeWeapon", 1, {.Length = 0.7f, .Loudness = 0.8f, .Reverb = 0.1f, .Layers = {
            Slap(1900, 0.06f, 0.9f), Clang(620, 0.14f, 0.5f), Whoosh({1500, 3500}, 0.07f, 0.1f, 0.4f, 0.07f),
            Slap(1200, 0.08f, 1, 0.22f), Clang(430, 0.25f, 0.6f, 0.22f), Thump(160, 0.2f, 0.9f, 0.22f)}}},
    };
    // clang-format on
}

}
