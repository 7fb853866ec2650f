#pragma once

#include "content/modelling/Synth.h"

/// Music written as patterns, one character to a sixteenth note:
///
///     1..9   degrees of the scale (8 is the octave)     a..g  degrees 1..7 an octave lower
///     x  o   degree 1, loud and soft (for drums)        -  holds the note     .  rests     spaces and | are ignored
///
/// A pattern repeats until its section is over.
namespace Content::Synth {

/// Layers whose `Pitch` is a multiple of the note's frequency, and which are held as long as the note.
using Instrument = std::vector<Layer>;

enum class Scale { Major, Minor, Dorian, Mixolydian };

enum class Role {
    Drum,    ///< The instrument's pitches are in Hz.
    Tune,    ///< Degrees count from the key note.
    Follow,  ///< Degrees count from the root of the bar's chord: bass lines, riffs and arpeggios.
    Chord,   ///< Every note plays the bar's whole chord.
};

struct Track {
    Instrument Voice{};
    Role Plays = Role::Tune;
    int Octave = 0;  ///< Relative to the key note.
    float Gain = 1;
    float Pan = 0;    ///< -1 left, 1 right.
    float Space = 0;  ///< Share sent to the reverb.
    float Echo = 0;   ///< Level of a repeat three steps later, on the other side.
    std::string Intro{}, Verse{}, Chorus{};
};

struct Song {
    float Tempo = 120;  ///< Quarter notes a minute.
    float Swing = 0;    ///< Delay of every second step, in steps.
    int Key = 0;        ///< Semitones above middle C.
    Scale Mode = Scale::Major;
    std::string Form = "V";         ///< The sections in order: I (intro, on the verse's chords), V and C.
    std::string VerseChords = "1";  ///< One degree a bar; their number is the length of the section.
    std::string ChorusChords = "1";
    bool Loop = false;  ///< Tails wrap round to the start, instead of ringing out after the last bar.
    float Loudness = 1;
    std::vector<Track> Tracks{};
};

/// A stereo clip that costs nothing until it is heard. Throws `std::invalid_argument` for a slip in the notation.
AudioClipPtr Compose(std::string name, Song song);

}
