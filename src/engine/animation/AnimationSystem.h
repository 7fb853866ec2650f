#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace Engine {

class Animator;

/// Runs the live animators, each by its own clock.
class AnimationSystem : public System {
public:
    void Add(Animator& animator);
    void Run(Phase phase) override;

private:
    static void RunPhysicsStep(Animator& animator);
    static void RunFrame(Animator& animator);

    std::vector<Ref<Animator>> animators;
};

}
