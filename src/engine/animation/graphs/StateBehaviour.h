#pragma once

#include <string_view>

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    std::string_view Name;     ///< Empty while no graph runs.
    float NormalizedTime = 0;  ///< Passes since the state was entered; it keeps growing past 1.
    float Length = 0;          ///< Seconds of one pass at speed 1.
};

/// Code that runs while a state plays. Each animator has instances of its own, made when it is given the graph.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// The machine that carries the behaviour was entered from outside.
    virtual void OnStateMachineEnter(Animator&) {}

    /// Sees the parameter values that chose the transition.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}

    /// Runs in every later update until the state is left, so at least once.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
};

}
