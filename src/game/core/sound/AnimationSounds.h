#pragma once

#include "engine/animation/graphs/StateBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "game/core/sound/TypeOfSound.h"

namespace Game {

/// Plays a sound of one kind at the animator whenever the state is entered.
class PlaySoundTypeOnAnimation : public Engine::StateBehaviour {
public:
    TypeOfSound soundType;

    explicit PlaySoundTypeOnAnimation(TypeOfSound soundType) : soundType(soundType) {}

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) override;
};

/// The same with a clip of its own.
class PlaySoundOnAnimation : public Engine::StateBehaviour {
public:
    Engine::AudioClipPtr sound;

    explicit PlaySoundOnAnimation(Engine::AudioClipPtr sound) : sound(std::move(sound)) {}

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) override;
};

}
