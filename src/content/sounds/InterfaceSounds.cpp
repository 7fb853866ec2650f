/*
 * Makes the sounds of menus, countdown and roulette, and the short tunes for success and failure.
 * The two take different paths: InterfaceSounds returns rows that describe patches, while Jingles
 * composes each entry of JingleRows into a finished clip through Synth. Tap and Buzz are the
 * voices used only by the first path, and the instruments serve only the second.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/SoundParts.h"
#include "content/sounds/SoundTables.h"

namespace Content::Sounds {
namespace {

/// A wooden tap.
Layer Tap(Synth::Sweep pitch, float start = 0, float gain = 1) {
    // The FM is strong only for the first 0.04 and its ratio of 2.4 is not a whole number, so the
    // tap opens with a knock and ends as a nearly pure tone.
    return {.Pitch = pitch, .Gain = gain, .Start = start, .Attack = 0.001f, .Decay = 0.09f, .Fm = {2.4f, 1.8f, 0.04f}};
}

// Sags by 6%, so 196 ends near 184. Length and release add up to 0.15, and "Denied" starts its
// second, lower buzz at 0.16, just after the first has ended.
Layer Buzz(float pitch, float start) {
    return {.Shape = Square,
            .Pitch = {pitch, pitch * 0.94f},
            .Start = start,
            .Length = 0.1f,
            .Attack = 0.006f,
            .Release = 0.05f,
            .LowPass = {1500, 600},
            .Detune = 0.02f};
}

// One tune, with the notation as text. In Tune a digit or letter starts a note, in Backing an x
// does; a dash holds it and a dot is silence. Leaving out spaces and bars, Tune and Backing must
// have the same number of characters or melody and accompaniment part ways: both have 32 in
// "LevelUp". Only pointers are stored, so the texts have to be literals or live just as long.
struct JingleRow {
    const char* Name;
    float Tempo;
    int Key;
    Synth::Scale Mode;
    const char *Chords, *Tune, *Backing;
};

// clang-format off
const JingleRow JingleRows[] = {
    {"GetAchievment", 168, 2, Synth::Scale::Major, "1", "1358 .58- ---- ....", "x--. ..x- ---- ...."},
    {"LevelUp", 176, 4, Synth::Scale::Major, "51", "e.g.2.5. 2.5.7.9. | 8------- ........", "x--.x--. x-x-x-x- | x------- ........"},
    {"Win", 150, 0, Synth::Scale::Major, "451", "4.468--. 6.8.6.4. | 5.579--. 7.5.7.9. | 8------- --......", "x--.x--. x--.x-x- | x--.x--. x-x-x-x- | x------- --......"},
    {"Lose", 132, -3, Synth::Scale::Minor, "41", "8--.6--. 4--.2--. | 3-2-1--- ---.....", "x------- x------- | x------- ---....."},
    {"QwestFailed", 104, -2, Synth::Scale::Minor, "1", "5-4- 3-2- 1--- --..", "x--- ---. x--- --.."},
    {"RoulettePrize", 172, 4, Synth::Scale::Major, "15", "1.35 8--. 5.8. e---", "x.x. x--. x.x. x---"},
};
// clang-format on

}

namespace {

// Good news climbs and bad news falls. "Accept" plays a root, its fifth and its octave (523.3,
// 784, 1046.5), and "GetCollectionItem" a major chord upwards, while "Denied" and "Fail" go down.
// "CountdownGo" starts about a fifth above the 880 of "CountdownBeep", so the start stands out
// from the pips by pitch as well as by length.
std::vector<SoundRow> Rows() {
    // clang-format off
    return {
        {"Click", 1, {.Length = 0.12f, .Loudness = 0.6f, .Layers = {Tap({880, 1040, 0.03f}), Slap(4200, 0.02f, 0.4f)}}},
        {"Back", 1, {.Length = 0.2f, .Loudness = 0.45f, .Layers = {Tap(780), Tap(520, 0.055f), Slap(3000, 0.02f, 0.3f)}}},
        {"PanelSwitch", 1, {.Length = 0.3f, .Loudness = 0.4f, .Reverb = 0.05f, .Layers = {Tap(700), Whoosh({900, 3400}, 0.06f, 0.2f, 0.4f)}}},
        {"Accept", 1, {.Length = 1, .Loudness = 0.7f, .Reverb = 0.2f, .Layers = {Chime(523.3f, 0), Chime(784, 0.09f), Chime(1046.5f, 0.18f, 0.8f)}}},
        {"Denied", 1, {.Length = 0.4f, .Loudness = 0.5f, .Reverb = 0.05f, .Layers = {Buzz(196, 0), Buzz(147, 0.16f)}}},
        {"Purchase", 1, {.Length = 0.9f, .Loudness = 0.7f, .Reverb = 0.15f, .Layers = {
            Slap(2400, 0.06f, 0.8f), Debris(5600, 0.45f, 0.5f), Chime(1568, 0.06f, 0.3f), Chime(2093, 0.14f, 0.75f)}}},
        {"GetCollectionItem", 1, {.Length = 1.2f, .Loudness = 0.8f, .Reverb = 0.3f, .Layers = {
            Chime(659.3f, 0), Chime(830.6f, 0.07f), Chime(987.8f, 0.14f), Chime(1318.5f, 0.21f, 0.9f), Whoosh({2500, 9000}, 0.2f, 0.6f, 0.2f)}}},
        // The race's countdown: a bell-like pip for each second, and a brighter, longer one for the start.
        {"CountdownBeep", 1, {.Length = 0.45f, .Loudness = 0.45f, .Reverb = 0.1f, .Layers = {
            Chime(880, 0, 0.9f), Tap({1760, 1700, 0.02f}, 0, 0.4f)}}},
        {"CountdownGo", 1, {.Length = 0.9f, .Loudness = 0.75f, .Reverb = 0.15f, .Layers = {
            Chime(1318.5f, 0), Chime(1760, 0.01f, 0.8f), Tap({2640, 2500, 0.02f}, 0, 0.5f), Whoosh({1800, 6000}, 0.02f, 0.3f, 0.3f)}}},
        {"Fail", 1, {.Length = 0.7f, .Loudness = 0.6f, .Reverb = 0.12f, .Layers = {
            Thump(200, 0.15f, 0.7f), Whoosh({2200, 500}, 0.02f, 0.4f, 0.4f),
            {.Shape = Saw, .Pitch = {310, 120}, .Gain = 0.7f, .Length = 0.35f, .Release = 0.15f, .LowPass = {2200, 350}, .Resonance = 3, .Detune = 0.015f}}}},
    };
    // clang-format on
}

/// The roulette's strip in motion: a whir that falls as it slows. The panel stops it when the strip stands.
Synth::Patch RouletteSpin() {
    return {.Length = 4.5f, .Loudness = 0.6f, .Reverb = 0.12f, .Layers = {Whoosh({1400, 400}, 0.05f, 3.8f, 0.3f)}};
}

/// The pawl clicking over one cell.
Synth::Patch RouletteTick() {
    // Kept to 0.08 because ticks follow each other quickly: up to about twelve a second can sound
    // without overlapping.
    return {.Length = 0.08f,
            .Loudness = 0.74f,
            .Reverb = 0.08f,
            .Layers = {Tap({1900, 1500, 0.015f}, 0, 0.55f), Slap(5200, 0.012f, 0.25f)}};
}

}

// The roulette's two patches are appended to the table's rows under the names of the functions
// that build them.
std::vector<SoundRow> InterfaceSounds() {
    std::vector<SoundRow> sounds = Rows();
    sounds.push_back({"RouletteSpin", 1, RouletteSpin()});
    sounds.push_back({"RouletteTick", 1, RouletteTick()});
    return sounds;
}

// Returns one clip per entry of JingleRows, in the same order and under the same name. An added
// row needs no other change here.
std::vector<Engine::AudioClipPtr> Jingles() {
    using enum Synth::Role;
    std::vector<Engine::AudioClipPtr> jingles;
    for (const JingleRow& row : JingleRows) {
        // Only the verse is filled in, so a jingle is as long as its row's texts make it.
        Synth::Song song{
            .Tempo = row.Tempo, .Key = row.Key, .Mode = row.Mode, .VerseChords = row.Chords, .Loudness = 0.85f};
        // Two texts feed four tracks. Brass and bell play the same Tune, the bell an octave higher
        // and further to one side; keys and bass both take their rhythm from Backing, the keys as
        // chords and the bass two octaves down. Chords and bass therefore strike together, and an
        // edit to Backing changes both.
        song.Tracks = {
            {.Voice = Instruments::Brass(), .Gain = 0.7f, .Space = 0.3f, .Verse = row.Tune},
            {.Voice = Instruments::Bell(),
             .Octave = 1,
             .Gain = 0.5f,
             .Pan = 0.3f,
             .Space = 0.4f,
             .Echo = 0.2f,
             .Verse = row.Tune},
            {.Voice = Instruments::Keys(),
             .Plays = Chord,
             .Gain = 0.3f,
             .Pan = -0.3f,
             .Space = 0.3f,
             .Verse = row.Backing},
            {.Voice = Instruments::RoundBass(), .Plays = Follow, .Octave = -2, .Gain = 0.6f, .Verse = row.Backing},
        };
        // The song is given away here, which is fine because each pass of the loop builds a new
        // one.
        jingles.push_back(Synth::Compose(row.Name, std::move(song)));
    }
    return jingles;
}

}
