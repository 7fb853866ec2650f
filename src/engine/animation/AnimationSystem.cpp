/*
 * Advances the registered animators and writes their poses in two phases of the frame. Animators
 * on the physics clock advance in PhysicsAnimation and the others in Animation, where all of them
 * are posed. Add is called on activation, and animators that are gone or no longer live are
 * dropped at the start of the next run.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/time/Time.h"

namespace Engine {

void AnimationSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice in a frame.
    if (std::ranges::find(animators, Ref(animator)) == animators.end()) animators.emplace_back(animator);
}

void AnimationSystem::Run(Phase phase) {
    if (phase != Phase::PhysicsAnimation && phase != Phase::Animation) return;
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator || !animator->IsLive(); });

    // By index: a callback may bring further animators to life, and they pose in this frame too.
    for (size_t index = 0; index < animators.size(); ++index) {
        Animator* animator = animators[index].Get();
        // Checked again because a callback of an earlier animator may have ended this one since
        // the clean-up.
        if (!animator || !animator->IsLive()) continue;
        animator->Guarded([&] { phase == Phase::Animation ? RunFrame(*animator) : RunPhysicsStep(*animator); });
    }
}

void AnimationSystem::RunPhysicsStep(Animator& animator) {
    if (animator.Clock == AnimatorClock::PhysicsStep) animator.Advance(Time::Step);
}

void AnimationSystem::RunFrame(Animator& animator) {
    const bool stepped = animator.Clock == AnimatorClock::PhysicsStep;
    if (!stepped) animator.Advance(animator.Clock == AnimatorClock::Frame ? Time::Delta() : Time::UnscaledDelta());
    // Advancing may have switched the animator off. With a StepFraction of 0.25, a stepped
    // animator is posed with a lag of 0.75.
    if (animator.IsLive()) animator.WritePose(stepped ? 1 - Time::StepFraction() : 0);
}

}
