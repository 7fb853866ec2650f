/*
 * Generates the game's clips as plain samples and measures them: length, loudness, quiet endings,
 * loops that close and notes at the right pitch. Two helpers do the measuring, Peak for loudness
 * and FrequencyAt for pitch. The other tests look at the stations' tunes and at an unknown clip
 * name.
 */
#include "content/sounds/Sounds.h"

#include "content/modelling/Sequencer.h"
#include "support/WorldTest.h"

namespace Content {
namespace {

using Engine::AudioClip;
using Engine::AudioClipPtr;
using SoundsTest = WorldTest;

float Peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// Of a plain tone in the left channel, by its upward crossings of zero.
float FrequencyAt(const std::vector<float>& stereo, float seconds) {
    // A fifth of a second is counted, so one crossing stands for 5 Hz; the song test's tolerance
    // of 6 leaves room for one crossing more or less.
    constexpr std::size_t Window = AudioClip::SampleRate / 5;
    const auto first = static_cast<std::size_t>(seconds * AudioClip::SampleRate);
    float crossings = 0;
    for (std::size_t i = first; i < first + Window; ++i) crossings += stereo[2 * i] < 0 && stereo[2 * i + 2] >= 0;
    return crossings * 5;
}

TEST_F(SoundsTest, EveryShortClipHasItsLengthIsHeardAndNeitherClipsNorEndsInAClick) {
    constexpr float LongestEffect = 3.9f;
    for (const AudioClipPtr& clip : Sounds::All()) {
        if (clip->Length() > LongestEffect) continue;
        SCOPED_TRACE(clip->Name());
        const std::vector<float> samples = clip->Generate();
        EXPECT_NEAR(samples.size(), clip->Length() * AudioClip::SampleRate * clip->Channels(), 2);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.96f; }));
        EXPECT_GT(Peak(samples), 0.1f);
        EXPECT_LT(Peak(std::span(samples).last(20)), 0.01f);
    }
}

TEST_F(SoundsTest, ALoopRunsIntoItsStartWhateverItsRates) {
    // At 57.3 Hz, 0.73 s holds about 41.8 cycles, so the tone closes only if the synth fits its
    // rates to the loop. The last layer starts at 0.6 and is still decaying at the end, so its
    // tail has to run on into the start.
    const Synth::Patch patch{
        .Length = 0.73f,
        .Loop = true,
        .Reverb = 0.3f,
        .Layers = {{.Pitch = 57.3f, .Detune = 0.03f, .Fm = {1.3f, 1}, .Vibrato = {3.1f, 0.2f}, .Tremolo = {1.9f, 0.5f}},
                   {.Shape = Synth::Wave::Noise, .LowPass = 60},
                   {.Pitch = 80, .Start = 0.6f, .Attack = 0.02f, .Decay = 1}}};
    for (const AudioClipPtr& clip : Synth::Takes("Hum", 4, patch)) {
        const std::vector<float> samples = clip->Generate();
        // Extends the line through the last two samples by one step: 0.10 then 0.12 predicts 0.14
        // at the start.
        const float expected = 2 * samples.back() - samples[samples.size() - 2];
        EXPECT_NEAR(samples.front(), expected, 0.002f) << clip->Name();
    }
}

TEST_F(SoundsTest, TheSequencerFollowsKeyScaleAndChordsAndRefusesSlips) {
    Synth::Song song{.Tempo = 120, .Key = 9, .Mode = Synth::Scale::Minor, .VerseChords = "14", .Loop = true};
    song.Tracks = {{.Voice = {{.Pitch = 1}}, .Plays = Synth::Role::Follow, .Verse = "1--- 3--- a--- ...."}};
    const AudioClipPtr clip = Synth::Compose("Scale", song);
    EXPECT_FLOAT_EQ(clip->Length(), 4);
    const std::vector<float> samples = clip->Generate();
    // At tempo 120 each group of four lasts half a second. In A minor 1 is 440 Hz, 3 is 523, a is
    // 1 an octave lower, and dots are silent. The second chord starts at 2 s and lifts 1 to 587.
    for (auto [seconds, hertz] : {std::pair{0.1f, 440}, {0.6f, 523}, {1.1f, 220}, {1.6f, 0}, {2.1f, 587}}) {
        EXPECT_NEAR(FrequencyAt(samples, seconds), hertz, 6) << "at " << seconds;
    }

    for (const char* slip : {"1-3", "1-z-"}) {
        song.Tracks[0].Verse = slip;
        EXPECT_THROW(Synth::Compose("Slip", song), std::invalid_argument);
    }
}

TEST_F(SoundsTest, EveryStationHasTunesLongEnoughToTuneInto) {
    for (const Sounds::Station& station : Sounds::Stations()) {
        EXPECT_GE(station.Tunes.size(), 2u);
        for (const AudioClipPtr& tune : station.Tunes) EXPECT_GE(tune->Length(), 30) << tune->Name();
    }
}

TEST_F(SoundsTest, AnUnknownNameIsAnErrorAndSilent) {
    EXPECT_EQ(Sounds::Get("Kazoo"), nullptr);
    EXPECT_EQ(TakeErrors("Kazoo"), 1);
}

}
}
