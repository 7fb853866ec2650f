/*
 * Synthesises the wordless calls of each voice and hangs them on people. AllCalls holds the score,
 * with pitches relative to the speaker; Record performs it with one Throat, laying the consonant
 * and vowel of each syllable into a patch one after the other, and turns each patch into a clip.
 * Recording keeps the results for all four voices from the first request on, and both VoiceLines
 * and AddVoice draw on them. A new Voice needs a case in ThroatOf and an entry in Recording at the
 * index of its enum value.
 */
#include "content/people/Voices.h"

#include "content/hero/HeroEffects.h"
#include "content/modelling/Synth.h"
#include "engine/audio/AudioSource.h"
#include "game/npc/TalkingObject.h"

// Calls in no language: a buzzing throat, shaped into vowels by three resonances.
namespace Content {
namespace {

using Synth::Wave;
using PhraseType = TalkingObject::PhraseType;

using Vowel = std::array<float, 3>;  ///< The resonances of a man's mouth, in Hz.
constexpr Vowel Ah{730, 1150, 2500}, Eh{540, 1840, 2480}, Ee{300, 2250, 2950}, Oh{520, 860, 2420}, Oo{320, 850, 2250};

enum class Onset { Soft, Breath, Hiss, Stop };

struct Syllable {
    Onset Opens;
    // AddVowel pairs the two index by index, as start and end of each resonance. The same vowel
    // twice holds the mouth still.
    Vowel From, To;
    float FromPitch, ToPitch;  ///< Times the speaking pitch.
    float Length;              ///< Seconds.
};

struct Calls {
    PhraseType Type;
    float Chance;
    float Strain;  ///< 0 speaks, 1 shouts.
    float Pause;   ///< Seconds of silence after it, which also space the attempts.
    // Each inner list is one take, whose syllables sound in order and end up in one clip.
    std::vector<std::vector<Syllable>> Takes;
};

const std::vector<Calls>& AllCalls() {
    using enum Onset;
    // clang-format off
    static const std::vector<Calls> calls{
        {PhraseType::Greeting, 0.7f, 0, 1, {
            {{Breath, Eh, Eh, 1.25f, 1.4f, 0.12f}, {Soft, Oh, Oo, 1.5f, 0.95f, 0.3f}},
            {{Breath, Ah, Ee, 1.2f, 1.55f, 0.2f}, {Soft, Ee, Ah, 1.15f, 1, 0.22f}},
            {{Soft, Oo, Oh, 1.3f, 1.4f, 0.17f}, {Soft, Ee, Ee, 1.05f, 1.3f, 0.2f}}}},
        {PhraseType::Alarm, 0.4f, 0.7f, 1.5f, {
            {{Breath, Eh, Ee, 1.6f, 1.85f, 0.22f}, {Soft, Ee, Oo, 1.8f, 1.2f, 0.3f}},
            {{Hiss, Ah, Oh, 1.9f, 1.5f, 0.24f}},
            {{Soft, Oh, Oo, 1.6f, 1.7f, 0.14f}, {Soft, Eh, Eh, 1.5f, 1.5f, 0.1f}, {Stop, Eh, Ah, 1.95f, 1.3f, 0.3f}}}},
        {PhraseType::RunOut, 0.7f, 1, 0.5f, {
            {{Soft, Ah, Ah, 2.1f, 2.9f, 0.16f}, {Soft, Ah, Oh, 2.9f, 2, 0.55f}},
            {{Breath, Eh, Oo, 2.5f, 2.1f, 0.3f}, {Breath, Eh, Oo, 2.8f, 2, 0.42f}},
            {{Soft, Oh, Oo, 2.2f, 2.5f, 0.16f}, {Stop, Oh, Oo, 2.8f, 1.8f, 0.5f}}}},
        {PhraseType::Attack, 0.35f, 0.9f, 1.5f, {
            {{Breath, Ah, Ah, 1.8f, 1.3f, 0.18f}},
            {{Stop, Eh, Ee, 1.6f, 1.7f, 0.15f}, {Stop, Ah, Eh, 1.9f, 1.25f, 0.24f}},
            {{Soft, Ee, Ah, 1.4f, 1.9f, 0.13f}, {Soft, Ah, Ah, 1.9f, 1.2f, 0.3f}}}},
    };
    // clang-format on
    return calls;
}

struct Throat {
    float Pitch;  ///< Of speech, in Hz.
    float Mouth;  ///< Factor on the resonances.
    // Depth of the tremolo at rest; AddVowel adds up to 0.2 for strain.
    float Rasp;
};

// The pitch is what the score's factors multiply: an opening factor of 1.25 starts at 140 Hz for
// Low and at 92.5 Hz for Robot.
Throat ThroatOf(Voice voice) {
    switch (voice) {
        case Voice::Low: return {112, 1, 0.1f};
        case Voice::High: return {205, 1.17f, 0.05f};
        case Voice::Gruff: return {86, 0.92f, 0.5f};
        // A deep throat through a ring of metal: the tremolo's full depth turns it into a buzz.
        case Voice::Robot: return {74, 0.8f, 0.9f};
    }
    return {};
}

/// Adds the consonant, and gives the seconds that it takes.
float AddOnset(Synth::Patch& call, const Syllable& syllable, float start) {
    // Gives back only the length of the burst. Hiss and Stop add a short silence before the vowel,
    // so a Stop takes 0.015 + 0.03 = 0.045 seconds in all.
    const auto noise = [&](float pitch, float length, float gain) {
        call.Layers.push_back({.Shape = Wave::Noise,
                               .Gain = gain,
                               .Start = start,
                               .Length = length,
                               .Attack = length / 2,
                               .BandPass = pitch,
                               .Resonance = 2});
        return length;
    };
    switch (syllable.Opens) {
        case Onset::Soft: return 0;
        // The noise sits at the second resonance of the coming vowel, 1150 Hz before Ah, so the
        // breath already has its colour.
        case Onset::Breath: return noise(syllable.From[1], 0.06f, 0.25f);
        case Onset::Hiss: return noise(5500, 0.11f, 0.3f) + 0.04f;
        case Onset::Stop: return noise(3000, 0.015f, 0.4f) + 0.03f;
    }
    return 0;
}

void AddVowel(Synth::Patch& call, const Syllable& syllable, float start, const Throat& throat, float strain) {
    // Strain lifts the upper two resonances and leaves the first alone: the gains run from 1, 0.45
    // and 0.15 in speech to 1, 0.75 and 0.4 in a full shout, which sounds brighter.
    const std::array gains{1.f, 0.45f + 0.3f * strain, 0.15f + 0.25f * strain};
    for (std::size_t i = 0; i < gains.size(); ++i) {
        call.Layers.push_back({.Shape = Wave::Saw,
                               .Pitch = {syllable.FromPitch * throat.Pitch, syllable.ToPitch * throat.Pitch},
                               .Gain = gains[i],
                               .Start = start,
                               .Length = syllable.Length,
                               .Attack = 0.03f,
                               .Release = 0.07f,
                               .BandPass = {syllable.From[i] * throat.Mouth, syllable.To[i] * throat.Mouth},
                               .Resonance = 7,
                               .Vibrato = {6.5f, 0.012f + 0.02f * strain},
                               .Tremolo = {37, throat.Rasp + 0.2f * strain}});
    }
}

std::vector<TalkingObject::Phrase> Record(Voice voice) {
    constexpr float SyllableGap = 0.02f;
    std::vector<TalkingObject::Phrase> phrases;
    for (const Calls& calls : AllCalls()) {
        TalkingObject::Phrase phrase{calls.Type, {}, calls.Chance};
        for (const std::vector<Syllable>& syllables : calls.Takes) {
            Synth::Patch call{.Loudness = 0.6f + 0.3f * calls.Strain, .Reverb = 0.08f};
            float time = 0;
            for (const Syllable& syllable : syllables) {
                // The consonant goes first because its duration decides where the vowel starts.
                time += AddOnset(call, syllable, time);
                AddVowel(call, syllable, time, ThroatOf(voice), calls.Strain);
                time += syllable.Length + SyllableGap;
            }
            // The first greeting has a breath of 0.06, vowels of 0.12 and 0.3 and two gaps of
            // 0.02, so it ends at 0.52; its pause of 1 makes the clip 1.52 seconds long.
            call.Length = time + calls.Pause;
            // The number counts the clips already stored, so it must be read before the push:
            // LowGreeting1, LowGreeting2 and so on.
            const std::string name =
                fmt::format("{}{}{}", EnumName(voice), EnumName(calls.Type), phrase.Clips.size() + 1);
            phrase.Clips.push_back(Synth::Clip(name, std::move(call)));
        }
        phrases.push_back(std::move(phrase));
    }
    return phrases;
}

const std::vector<TalkingObject::Phrase>& Recording(Voice voice) {
    // Keep this in the order of the Voice enum, whose value is the index below. The first call for
    // any voice synthesises all four.
    static const std::array recordings{Record(Voice::Low), Record(Voice::High), Record(Voice::Gruff),
                                       Record(Voice::Robot)};
    return recordings[static_cast<std::size_t>(voice)];
}

}

AudioSource& AddSpeaker(SceneObject& parent, std::string name, float range) {
    AudioSource& source = AddBodySound(parent, std::move(name));
    source.Object().SetLocalPosition({0, 1.6f, 0});
    source.Positional = true;
    source.MaxDistance = range;
    return source;
}

std::vector<AudioClipPtr> VoiceLines(Voice voice) {
    std::vector<AudioClipPtr> lines;
    for (const TalkingObject::Phrase& phrase : Recording(voice))
        std::ranges::copy(phrase.Clips, std::back_inserter(lines));
    return lines;
}

TalkingObject& AddVoice(SceneObject& person, Voice voice) {
    // The talker goes on the speaker's own object, beside the audio source, and not on the person.
    auto& talker = AddSpeaker(person, "Voice", 40).Object().Add<TalkingObject>();
    talker.Phrases = Recording(voice);
    return talker;
}

}
