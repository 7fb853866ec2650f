/*
 * Composes the game's music from text tables. A row holds a tune's tempo, key, chords and melody
 * as strings, together with the function that builds its band. Record sets the melody into that
 * band's soloist, adds the soloist to the backing and hands the result to Synth::Compose. The
 * functions at the end keep their clips in local statics, so a tune is composed when its group is
 * first asked for and shared from then on.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"

#include <span>

namespace Content::Sounds {
namespace {

using namespace Instruments;
using enum Synth::Role;
using enum Synth::Scale;
using Synth::Track;

/// An accompaniment, and the sound in which a tune is played over it.
struct Band {
    float Swing;
    // Comes from the band functions with sound and position but no patterns; Record fills in verse
    // and chorus, and nothing here gives it an intro.
    Track Soloist;
    std::vector<Track> Backing;
};

// Rows are filled by position, so a new field in the middle shifts the values after it in all the
// tables below.
struct TuneRow {
    const char* Name;
    // A function and not a finished band, so that each recording gets tracks of its own to change.
    Band (*PlayedBy)();
    float Tempo;
    int Key;
    Synth::Scale Mode;
    // A melody is four groups of 16 characters parted by bars, and a chord string has four digits.
    // Keep both lengths when editing a tune, since the backing patterns are written in lengths
    // that divide or multiply 16.
    const char *VerseChords, *Verse, *ChorusChords, *Chorus;
};

// clang-format off
// Tracks: voice, role, octave, gain, pan, space, echo, then the patterns of intro, verse and chorus.

Track ChorusCymbal() { return {Cymbal(), Drum, 0, 0.16f, -0.4f, 0.2f, 0, "", "", "x" + std::string(63, '.')}; }

Band Electro() {
    return {0, {Lead(), Tune, 1, 0.36f, 0.1f, 0.35f, 0.3f}, {
        {Kick(),    Drum,    0, 0.95f,  0,    0,     0,    "x.......", "x...", "x..."},
        {Snare(),   Drum,    0, 0.55f,  0,    0.5f,  0,    "", "....x...", "....x.......x... ....x.......x.oo"},
        {Hat(),     Drum,    0, 0.17f,  0.4f, 0,     0,    "..o.", "..x.", "ooxo"},
        {SawBass(), Follow, -2, 0.46f,  0,    0,     0,    "", "1-1-1-1-1-1-1-8-", "1-811-81"},
        {Pad(),     Chord,   0, 0.11f, -0.3f, 0.5f,  0,    "x---------------", "x---------------", "x-------"},
        {Pluck(),   Follow,  0, 0.2f,  -0.5f, 0.3f,  0.4f, "1.5.8.5.3.5.8.5.", "", "13585358"},
        ChorusCymbal()}};
}

// Swung at 0.16, where Electro and Rock pass 0. The kick is written out over 16 steps in each
// section, as its strokes fall unevenly and no shorter pattern would hold them.
Band Funk() {
    return {0.16f, {Brass(), Tune, 1, 0.36f, 0.15f, 0.2f, 0.1f}, {
        {Kick(),    Drum,    0, 0.95f,  0,    0,     0,    "x.....x...x.....", "x.....x...x..o..", "x..ox..ox.x.x..."},
        {Snare(),   Drum,    0, 0.55f,  0,    0.15f, 0,    "....x...", "....x..o.o..x...", "....x..o....x..o"},
        {Hat(),     Drum,    0, 0.17f,  0.4f, 0,     0,    "x.o.", "xoxo", "ooxo"},
        {SawBass(), Follow, -2, 0.55f,  0,    0,     0,    "1--...1...5-.8..", "1--1..8.1-5..58.", "1-.81-.81-5-8.5."},
        {Keys(),    Chord,   0, 0.2f,  -0.45f, 0.2f, 0,    "x--...x-....o...", "..x-..o...x-.o..", "x--x--..x-.o..x-"},
        {Pluck(),   Follow,  1, 0.13f,  0.6f, 0.2f,  0,    "", "", ".5.55.8..5.53.5."},
        ChorusCymbal()}};
}

// Kick, snare and bass sit in the middle, while guitar and pad are panned to -0.6 and 0.6 to leave
// room for the lead at 0. The guitar follows the chords an octave above the bass.
Band Rock() {
    return {0, {Lead(), Tune, 1, 0.38f, 0, 0.25f, 0.18f}, {
        {Kick(),      Drum,    0, 0.9f,   0,    0,    0, "x...", "x.....x.x.......", "x.x...x.x.x...x."},
        {Snare(),     Drum,    0, 0.7f,   0,    0.3f, 0, "", "....x.......x... ....x.......x.xo", "....x..."},
        {Hat(),       Drum,    0, 0.2f,   0.3f, 0.1f, 0, "o...", "x.o.", "x.x."},
        {RoundBass(), Follow, -2, 0.45f,  0,    0,    0, "", "1-", "1-1-1-1-1-1-5-8-"},
        {Guitar(),    Follow, -1, 0.27f, -0.6f, 0.1f, 0, "1--1--1-o.o.1-1-", "1-o.o.1-o.o.1-o.", "1-----1-1---1-1-"},
        {Pad(),       Chord,   0, 0.1f,   0.6f, 0.3f, 0, "", "x---------------", "x-------"},
        ChorusCymbal()}};
}

// The softest of the bands: a rim takes the place of the snare, the kick's gain is 0.7, and there
// is no chorus cymbal. It also has the strongest swing, 0.22.
Band Lounge() {
    return {0.22f, {Flute(), Tune, 1, 0.33f, 0.15f, 0.4f, 0.2f}, {
        {Kick(),      Drum,    0, 0.7f,   0,     0,    0,    "", "x......ox.......", "x.....o.x.o....."},
        {Rim(),       Drum,    0, 0.35f, -0.2f,  0.3f, 0,    "", "....x.......x..o", "...o..x.....x..."},
        {Hat(),       Drum,    0, 0.12f,  0.45f, 0.1f, 0,    "o.", "x.oo", "xoxo"},
        {RoundBass(), Follow, -2, 0.5f,   0,     0,    0,    "1-------------..", "1-----.15---3-5-", "1--1--5-8--5--3-"},
        {Keys(),      Chord,   0, 0.19f, -0.35f, 0.3f, 0,    "x-----x-------..", "x-----x---..o---", "x--x--x---x-o---"},
        {Bell(),      Follow,  1, 0.1f,   0.55f, 0.5f, 0.3f, "5...8...9...5...", "", "..5...8...9...8."}}};
}

const TuneRow MenuRows[] = {
    {"Over the Rooftops", Electro, 108, -3, Minor,
     "1637", "5---..3-5-8-7-5- | 6-----5-3---1--- | 3---..3-5-7-5-3- | 4-----3-2-------",
     "6711", "8--8--8-6---8-9- | 9--7--4-7---9--- | 8-----7-5---3-5- | 8-----------...."},
    {"Harbour Light", Lounge, 88, -2, Major,
     "1625", "3-----5-8---7-5- | 6-------..3-5-6- | 4-----6-9---8-6- | 5-----------....",
     "4531", "8--6--4-6---8--- | 9--7--5-7---9--- | 7---5---3---2-3- | 1-----------...."},
    {"Amber Cape", Rock, 126, -5, Mixolydian,
     "1741", "1---5---5-4-3-4- | 4-----2-g------- | 1---4---6-5-4-6- | 5-----------....",
     "4741", "8-----6-4---6-8- | 9-----7-4---7-9- | 8---6---4-5-6-7- | 8-----------...."},
};

// Recorded as a loop, so the last group of the chorus leads straight back into the verse; it has
// no closing rest of the kind the menu tunes end on.
const TuneRow TimedQuestRow = {"Against the Clock", Electro, 152, -5, Minor,
     "1167", "1.1.3.1.5.1.4-3- | 1.1.3.1.5-6-5--- | 6.6.8.6.3.6.5-3- | 4.4.7.4.9-7-4-2-",
     "4615", "8--8--6-4--4--6- | 8--8--6-3--6--8- | 8--5--3-8--5--3- | 5-5-7-7-9-9-7-5-"};

const TuneRow ArenaRow = {"Sand and Floodlights", Rock, 144, -2, Minor,
     "1616", "1-1-3-1-5---4-3- | 1-1-3-1-6---5--- | 1-1-3-1-5---8-7- | 6-5-4-3-2-------",
     "6745", "8---8-7-6---5-6- | 7---7-6-5---4-5- | 8---9-8-7---6-5- | 4-3-2-1-g-------"};

// The array size is part of the type: a station given only one tune would still compile, but its
// second row would have a null PlayedBy, which Record calls. The order of stations also decides
// which logo each gets in AddRadio.
const struct { const char* Name; TuneRow Tunes[2]; } StationRows[] = {
    {"Neon Tide FM", {
        {"Glass Towers", Electro, 118, -1, Minor,
         "1476", "1-3-5---5-3-5-8- | 6---4---..4-6-8- | 7---4---2-4-7--- | 6-----5-3-------",
         "6371", "8---8-6-8-9-8-6- | 7---5---3---5-7- | 9---7-4-7-9-7-4- | 5-----3-1-------"},
        {"Last Ferry", Electro, 100, -4, Major,
         "6415", "6--3--6-8---7-6- | 4-------..1-4-6- | 5--3--1-3---5-8- | 7-----5-2-------",
         "4516", "6-8-8---6-8-9-8- | 7-9-9---7-5-7-9- | 8-----5-3---5-8- | 6-----------...."}}},
    {"Old Town Groove", {
        {"Awning Strut", Funk, 104, -5, Dorian,
         "1414", "1.3.5-.7-.5.3-.. | 4-.6-.4.....1.3. | 5.5.7-.8-.7.5-3- | 4--3--1-........",
         "3471", "7-.7-.5.7-8-7-5- | 8-.8-.6.4---..6. | 7-.9-.7.4-.2-.4. | 5-3-1---....g.1."},
        {"Corner Shop Shuffle", Funk, 114, -2, Mixolydian,
         "1174", "..5.5.3.5-6-5-.. | 8-.7-.5.3-.1-... | ..4.4.2.4-7-4-.. | 6-.4-.1.4---....",
         "2451", "6--4--2-..2.4.6. | 8--6--4-..4.6.8. | 9-.7-.5.7-.5-.4. | 3-5-8---........"}}},
    {"Dockside Rock", {
        {"Rust and Chains", Rock, 138, -6, Minor,
         "1134", "1---1-3-1---g-1- | 5---4-3-1------- | 3---3-5-7---5-3- | 4-----6-4-------",
         "6715", "6-----8-6---3-6- | 7-----9-7---4-7- | 8---7-5-8---7-5- | 5-----------...."},
        {"Full Throttle", Rock, 156, -3, Major,
         "1564", "3-3-3-5-3---1--- | 2-2-2-5-2---g--- | 1-1-3-6-6---5-3- | 4-------..4-5-6-",
         "4155", "8-------6---8--- | 8---5---3---5--- | 9-------7---5--- | 7---9---7-5-2---"}}},
};
// clang-format on

AudioClipPtr Record(const TuneRow& row, bool loop = false) {
    Band band = row.PlayedBy();
    band.Soloist.Verse = row.Verse;
    band.Soloist.Chorus = row.Chorus;
    // Must follow the two assignments above, because the soloist is copied here and patterns set
    // later would not reach the copy.
    band.Backing.push_back(band.Soloist);
    // I, V and C stand for intro, verse and chorus. A full tune runs through nine sections and
    // brings the intro back in the middle; a loop has only VVCC, so the intro is not heard again
    // on each pass. The backing is moved out, which leaves the band unusable after this call.
    return Synth::Compose(row.Name, {.Tempo = row.Tempo,
                                     .Swing = band.Swing,
                                     .Key = row.Key,
                                     .Mode = row.Mode,
                                     .Form = loop ? "VVCC" : "IVVCCIVCC",
                                     .VerseChords = row.VerseChords,
                                     .ChorusChords = row.ChorusChords,
                                     .Loop = loop,
                                     .Tracks = std::move(band.Backing)});
}

// Takes a span so that tables of different sizes fit, and keeps their order. Record's default
// applies, so these tunes have the full form and do not loop.
std::vector<AudioClipPtr> RecordAll(std::span<const TuneRow> rows) {
    std::vector<AudioClipPtr> tunes;
    for (const TuneRow& row : rows) tunes.push_back(Record(row));
    return tunes;
}

}

const std::vector<AudioClipPtr>& MenuTunes() {
    // Composed on the first call, which therefore takes the time of three tunes; later calls
    // return the same vector.
    static const auto tunes = RecordAll(MenuRows);
    return tunes;
}

const AudioClipPtr& TimedQuestLoop() {
    static const auto tune = Record(TimedQuestRow, true);
    return tune;
}

const AudioClipPtr& ArenaLoop() {
    static const auto tune = Record(ArenaRow, true);
    return tune;
}

const std::vector<Station>& Stations() {
    // The lambda lets the list be built step by step and still be const once it is stored.
    static const auto stations = [] {
        std::vector<Station> made;
        for (const auto& row : StationRows) made.push_back({row.Name, RecordAll(row.Tunes)});
        return made;
    }();
    return stations;
}

}
