#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Event.h"
#include "game/modes/RuleInterpreter.h"

namespace Game {

/// One rule of a mode: the interpreters that carry it out, in order.
class Rule {
public:
    std::vector<RuleInterpreterPtr> m_RuleInterpreters;

    std::vector<RuleInterpreterPtr> RuleInterpreters() const { return m_RuleInterpreters; }
};

using RulePtr = std::shared_ptr<Rule>;

/// An arena mode as data: the rules that make it up.
class GameMode {
public:
    std::vector<RulePtr> m_rules;

    std::vector<RulePtr> Rules() const { return m_rules; }
};

using GameModePtr = std::shared_ptr<GameMode>;

/// The distinct interpreters of a mode, in rule order and then interpreter order; empty entries are skipped.
std::vector<RuleInterpreterPtr> InterpreterSet(const GameMode* mode);

/// Where a piece of the interface reads the mode to play.
class GameModeGetter : public Engine::Tracked {
public:
    virtual GameModePtr GetGameMode() = 0;
};

/// A mode that the interface can change, announcing each change.
class VariableGameModeGetter : public GameModeGetter {
public:
    GameModePtr m_Mode;
    Engine::Event<GameModePtr> ChangeGameMode;

    GameModePtr GetGameMode() override { return m_Mode; }
    /// Announced also when the mode is the one held already.
    void SetGameMode(GameModePtr mode);
};

/// One of several modes, drawn anew at every asking.
class RandomGameModeGetter : public GameModeGetter {
public:
    std::vector<GameModePtr> m_Modes;

    /// None while the list is empty.
    GameModePtr GetGameMode() override;
};

}
