#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace Game {

/// A piece of a game mode's behaviour: spawning enemies, timing the game, ending it at the hero's death, keeping a
/// result table. One asset may take part in several rules and several modes at once; the mode manager knows it by its
/// identity and drives it through the four steps below. What it keeps between the steps (enemies it spawned, clocks,
/// subscriptions) lives in the asset itself, and its own begin and restart steps set that back.
class RuleInterpreter : public Engine::Tracked {
public:
    /// It begins to take part in an active mode.
    virtual void RuleBegin() {}
    /// Once in every frame while its mode is active.
    virtual void RuleProcess() {}
    /// It stops taking part: the mode ended, or gave way to one that does not list it.
    virtual void RuleEnd() {}
    /// The active mode starts over.
    virtual void RuleRestart() {}
};

/// Rule assets are shared by the modes that list them.
using RuleInterpreterPtr = std::shared_ptr<RuleInterpreter>;

}
