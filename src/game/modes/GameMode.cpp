/*
 * Collects a mode's interpreters and supplies the mode to play, either a held one or a random
 * pick.
 */
#include "game/modes/GameMode.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Game {

std::vector<RuleInterpreterPtr> InterpreterSet(const GameMode* mode) {
    std::vector<RuleInterpreterPtr> set;
    if (!mode) return set;
    for (const RulePtr& rule : mode->m_rules) {
        if (!rule) continue;
        for (const RuleInterpreterPtr& interpreter : rule->m_RuleInterpreters) {
            // Rules listing A, B and B, C give A, B, C, so a shared interpreter gets each step
            // once.
            if (interpreter && std::ranges::find(set, interpreter) == set.end()) set.push_back(interpreter);
        }
    }
    return set;
}

void VariableGameModeGetter::SetGameMode(GameModePtr mode) {
    // Stored before the announcement, so a listener that asks the getter already sees the new
    // mode.
    m_Mode = mode;
    ChangeGameMode(std::move(mode));
}

GameModePtr RandomGameModeGetter::GetGameMode() {
    if (m_Modes.empty()) return nullptr;
    return Engine::Random::Pick(m_Modes);
}

}
