#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/graphs/StateBehaviour.h"
#include "game/Game.h"
#include "game/characters/motor/MotorParameters.h"

namespace Game {

/// On the states of a forced exit from a vehicle: frees the body to move when the clip is all but over.
class ForceGetOutReset : public StateBehaviour {
public:
    void OnStateMachineEnter(Animator&) override { reseted = false; }

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        if (reseted || state.NormalizedTime <= AllButOver) return;
        animator.SetBool(MotorParameters::ForceGet, false);
        reseted = true;
    }

private:
    static constexpr float AllButOver = 0.9f;

    bool reseted = false;
};

}
