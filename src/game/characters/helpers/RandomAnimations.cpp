/*
 * On entering a state, compares the distance left with what the body covers in three passes of
 * that state, and writes either a random variant or -1 to the animator.
 */
#include "game/characters/helpers/RandomAnimations.h"

#include "engine/animation/Animator.h"
#include "game/characters/motor/AnimationController.h"

namespace Game {

void RandomAnimations::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    constexpr float PassesNeeded = 3;
    const Ref<AnimationController> motor = animator.Object().Get<AnimationController>();
    if (!motor) return;
    // At 10 units per second, a state of 2 seconds needs more than 60 units of way left.
    const bool hasTime = motor->TargetDistance() > Length(motor->Velocity()) * state.Length * PassesNeeded;
    animator.SetInt("IdleIndex", hasTime ? Random::Range(0, count) : -1);
}

}
