/*
 * Turns a song's text patterns into a stereo clip. Compose first reads every track once to catch
 * bad notation, then hands Render to the clip as a callback that owns the song. Render plays each
 * track into a shared Desk: NotesOf expands the patterns into notes, RenderNote synthesises them,
 * and PlayTrack mixes them into two dry sides and one reverb send. The reverb is added and the
 * result mastered only after all tracks are in. Times are counted in steps and turned into seconds
 * through StepTime.
 */
#include "content/modelling/Sequencer.h"

#include "content/modelling/SynthSignal.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Content::Synth {
namespace {

constexpr int StepsPerBar = 16;
constexpr int DegreesPerOctave = 7;
constexpr float RingOut = 0.9f;  // Seconds after the last bar.

struct Note {
    int Step;
    int Steps;
    int Degree;  ///< 0 is the key note.
    float Gain;
};

// A quarter note is four steps: at a tempo of 120 a step lasts 60 / 120 / 4 = 0.125 s and a bar 2
// s.
float StepTime(const Song& song) {
    return 60 / song.Tempo / 4;
}

// Every letter but C gets the verse's chords, which is how the intro shares them; PatternOf is
// what rejects unknown letters.
const std::string& ChordsOf(const Song& song, char section) {
    return section == 'C' ? song.ChorusChords : song.VerseChords;
}
int StepsOf(const Song& song, char section) {
    return static_cast<int>(ChordsOf(song, section).size()) * StepsPerBar;
}

float LengthOf(const Song& song) {
    int steps = 0;
    for (char section : song.Form) steps += StepsOf(song, section);
    return static_cast<float>(steps) * StepTime(song) + (song.Loop ? 0 : RingOut);
}

// Reads melody and chord symbols alike, counting from zero: '1' gives 0, '8' gives 7, 'a' gives -7
// and 'g' gives -1.
int DegreeOf(char symbol) {
    if (symbol >= '1' && symbol <= '9') return symbol - '1';
    if (symbol >= 'a' && symbol <= 'g') return symbol - 'a' - DegreesPerOctave;
    if (symbol == 'x' || symbol == 'o') return 0;
    throw std::invalid_argument(std::string("Unknown note '") + symbol + "'");
}

// An empty pattern becomes a single rest, so a track may sit out a section. Otherwise its length
// must divide the section's: two bars are 32 steps, so 8 or 16 symbols fit and 12 throw.
std::string PatternOf(const Song& song, const Track& track, char section) {
    if (section != 'I' && section != 'V' && section != 'C')
        throw std::invalid_argument("Unknown section in " + song.Form);
    std::string pattern = section == 'I' ? track.Intro : section == 'V' ? track.Verse : track.Chorus;
    std::erase_if(pattern, [](char symbol) { return symbol == ' ' || symbol == '|'; });
    if (pattern.empty()) return ".";
    if (StepsOf(song, section) % std::ssize(pattern) != 0)
        throw std::invalid_argument("Pattern does not fill its section: " + pattern);
    return pattern;
}

/// The degrees that sound for one written note over the chord on `root`.
std::vector<int> Voicing(Role role, int degree, int root) {
    // Folding high roots and chord notes down keeps the accompaniment in one register.
    constexpr int HighestRoot = 4;
    // Chord '6' has root 5, which folds to -2, so a written '3' (degree 2) sounds degree 0.
    if (role == Role::Follow) return {degree + (root > HighestRoot ? root - DegreesPerOctave : root)};
    // The written degree is ignored here, and only its rhythm counts. Chord '5' has root 4 and
    // gives 4, 6 and 1.
    if (role == Role::Chord) return {root, (root + 2) % DegreesPerOctave, (root + 4) % DegreesPerOctave};
    return {degree};
}

std::vector<Note> NotesOf(const Song& song, const Track& track) {
    constexpr float SoftGain = 0.45f;
    std::vector<Note> notes;
    int sectionStart = 0;
    for (char section : song.Form) {
        const std::string pattern = PatternOf(song, track, section);
        const int steps = StepsOf(song, section);
        const auto symbolAt = [&](int step) { return pattern[static_cast<std::size_t>(step) % pattern.size()]; };
        for (int step = 0; step < steps; ++step) {
            const char symbol = symbolAt(step);
            // A hold was already counted by the note before it, so it is skipped here. One that
            // follows a rest or opens a section makes no sound.
            if (symbol == '.' || symbol == '-') continue;
            int held = 1;
            while (step + held < steps && symbolAt(step + held) == '-') ++held;
            // The chord is the one of the bar where the note starts, even if the note is held into
            // the next bar.
            const int root = DegreeOf(ChordsOf(song, section)[static_cast<std::size_t>(step / StepsPerBar)]);
            for (int degree : Voicing(track.Plays, DegreeOf(symbol), root)) {
                notes.push_back({sectionStart + step, held, degree, symbol == 'o' ? SoftGain : 1});
            }
        }
        sectionStart += steps;
    }
    return notes;
}

float FrequencyOf(const Song& song, const Track& track, int degree) {
    constexpr float MiddleC = 261.6256f;
    // One row for each Scale, in the order of that enum, because Mode is the row index.
    constexpr int Semitones[][DegreesPerOctave] = {
        {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 9, 10}, {0, 2, 4, 5, 7, 9, 10}};
    // The second remainder keeps negative degrees in 0..6. Degree -1 becomes 6 in the octave
    // below, which in a major key is 11 - 12 = -1 semitone.
    const int inOctave = (degree % DegreesPerOctave + DegreesPerOctave) % DegreesPerOctave;
    const int octave = track.Octave + (degree - inOctave) / DegreesPerOctave;
    const int semitone = song.Key + 12 * octave + Semitones[static_cast<int>(song.Mode)][inOctave];
    return MiddleC * std::exp2(static_cast<float>(semitone) / 12);
}

Signal RenderNote(const Song& song, const Track& track, const Note& note) {
    constexpr float Legato = 0.92f, LongestDrum = 3;
    const bool drum = track.Plays == Role::Drum;
    const float frequency = drum ? 1 : FrequencyOf(song, track, note.Degree);
    // Stopping at 92% of the written length leaves a gap before the next note: four steps at tempo
    // 120 sound for 0.46 s.
    const float hold = drum ? LongestDrum : static_cast<float>(note.Steps) * StepTime(song) * Legato;
    Signal sound;
    std::uint32_t seed = 0;
    for (Layer layer : track.Voice) {
        // `layer` is a copy, so scaling its pitch leaves the instrument untouched for the next
        // note.
        layer.Pitch = {layer.Pitch.From * frequency, layer.Pitch.To * frequency, layer.Pitch.Time};
        const Signal stroke = RenderStroke(layer, layer.Length > 0 ? layer.Length : hold, ++seed);
        // Grows the sound to fit this layer before mixing; the maximum keeps a short layer from
        // cutting off a longer one.
        sound.resize(std::max(sound.size(), ToSamples(layer.Start) + stroke.size()));
        MixInto(sound, stroke, ToSamples(layer.Start), 1, false);
    }
    return sound;
}

struct Desk {
    std::array<Signal, 2> Sides;
    Signal Room;
};

void PlayTrack(Desk& desk, const Song& song, const Track& track) {
    constexpr float EchoSteps = 3, EchoPan = 0.7f;
    const auto place = [&](const Signal& sound, float step, float gain, float pan) {
        const std::size_t offset = ToSamples(step * StepTime(song));
        // The squares of the two side gains add up to 2 at any pan, so power stays even across the
        // stereo field. Pan must stay within -1..1, or a root goes negative.
        MixInto(desk.Sides[0], sound, offset, gain * std::sqrt(1 - pan), song.Loop);
        MixInto(desk.Sides[1], sound, offset, gain * std::sqrt(1 + pan), song.Loop);
        if (track.Space > 0) MixInto(desk.Room, sound, offset, gain * track.Space, song.Loop);
    };

    // Repeated notes are synthesised once. Gain is left out of the key because it is applied while
    // mixing, so 'x' and 'o' share a sound.
    std::map<std::pair<int, int>, Signal> rendered;
    for (const Note& note : NotesOf(song, track)) {
        Signal& sound = rendered[{note.Degree, note.Steps}];
        if (sound.empty()) sound = RenderNote(song, track, note);
        const float step = static_cast<float>(note.Step) + (note.Step % 2 ? song.Swing : 0);
        const float gain = track.Gain * note.Gain;
        place(sound, step, gain, track.Pan);
        // A centred track echoes on the left, since negating a pan of 0 gives -0 and copysign
        // takes its sign.
        if (track.Echo > 0) place(sound, step + EchoSteps, gain * track.Echo, std::copysign(EchoPan, -track.Pan));
    }
}

Signal Render(const Song& song) {
    const std::size_t count = ToSamples(LengthOf(song));
    Desk desk{{Signal(count), Signal(count)}, Signal(count)};
    for (const Track& track : song.Tracks) PlayTrack(desk, song, track);

    Signal stereo(2 * count);
    for (std::size_t side = 0; side < 2; ++side) {
        const Signal wet = Reverberate(desk.Room, static_cast<int>(side), song.Loop);
        for (std::size_t i = 0; i < count; ++i) stereo[2 * i + side] = desk.Sides[side][i] + wet[i];
    }
    Master(stereo, 2, song.Loudness, song.Loop);
    return stereo;
}

}

AudioClipPtr Compose(std::string name, Song song) {
    // Reading the score here reports a slip to whoever wrote it, rather than on a worker thread much later.
    for (const Track& track : song.Tracks) NotesOf(song, track);
    // Measured before the call below, because that moves `song` into the callback.
    const float length = LengthOf(song);
    return std::make_shared<Engine::AudioClip>(std::move(name), length, 2,
                                               [song = std::move(song)] { return Render(song); });
}

}
