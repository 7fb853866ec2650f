#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// An NPC's voice, on the audio source of its object. After each attempt to speak it stays silent for a while.
class TalkingObject : public Component {
public:
    enum class PhraseType { Greeting, Alarm, RunOut, Attack };

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<AudioClipPtr> Clips;
        float ChanceToProc = 0;  ///< That an attempt is voiced.
    };

    /// Clip lengths of silence after a phrase that was said; one that was not costs one.
    static constexpr int SuccessfulPhraseCooldownCounter = 2;

    std::vector<Phrase> Phrases;  ///< The first entry of a kind is used.

    /// Only those who stand about greet.
    bool IsGreetingAvaible() const;
    void TalkPhraseOfType(PhraseType type);

protected:
    void OnCreated() override;

private:
    float nextAvaibleTalkTime = 0;
    Ref<AudioSource> audioSource;
};

}
