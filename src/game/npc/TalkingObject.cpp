/*
 * Voices an NPC by playing a random clip of the requested kind; one silence timer serves all
 * kinds, so an alarm requested during the silence after a greeting is dropped.
 */
#include "game/npc/TalkingObject.h"

#include "engine/audio/AudioSource.h"
#include "game/npc/BaseNPC.h"

namespace Game {

void TalkingObject::OnCreated() {
    audioSource = Object().Get<AudioSource>();
}

bool TalkingObject::IsGreetingAvaible() const {
    return Object().GetInParents<BaseNPC>()->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const AudioClipPtr& clip = Random::Pick(phrase->Clips);
    if (!clip) return;

    // A 3-second clip blocks speech for 6 seconds when played and for 3 when the chance fails.
    float silence = clip->Length();
    if (phrase->ChanceToProc >= Random::Value()) {
        audioSource->PlayOneShot(clip);
        silence *= SuccessfulPhraseCooldownCounter;
    }
    nextAvaibleTalkTime = Time::Now() + silence;
}

}
