#pragma once

#include "engine/animation/graphs/StateBehaviour.h"

namespace Game {

/// Picks one of `count` variants through "IdleIndex" when the way to the rope's target leaves time for one.
class RandomAnimations : public Engine::StateBehaviour {
public:
    int count = 0;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

}
