#pragma once

#include "content/enemies/Enemies.h"
#include "game/npc/ai/NavigateAgent.h"
#include "game/npc/ai/behaviours/NPCBehaviour.h"
#include "play/CombatPlay.h"

/// The hero on the open lawn, with enemies of the arena taken from the pool before him.
class ArenaEnemyPlay : public CombatPlay {
protected:
    using Kind = Content::Enemies::Kind;

    /// Facing the hero, `ahead` metres before him.
    static Game::NPCBehaviour& Spawn(Kind kind, float ahead, float right = 0);
    static std::string StateOf(const Game::NPCBehaviour& npc);
    static Game::NavigateAgent& AgentOf(const Game::NPCBehaviour& npc) {
        return *npc.Object().Get<Game::NavigateAgent>();
    }
    static float RangeTo(const Game::NPCBehaviour& npc) { return Engine::Distance(npc.Object().Position(), Feet()); }
    /// Walks at the enemy and punches it until one of them dies, or the time runs out. True when one died.
    bool FightToTheEnd(Game::NPCBehaviour& npc, TestWorld::Duration limit);
};
