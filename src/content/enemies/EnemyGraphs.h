#pragma once

#include <string>

#include "content/Content.h"
#include "game/npc/ai/behaviours/NPCBehaviour.h"

namespace Content::EnemyGraphs {

/// The distances and angles at which a fighter changes its mind. Metres and degrees.
struct Reach {
    float Notice = 12;    ///< Closer than this, a patrolling fighter gives chase.
    float Strike = 1.8f;  ///< Closer than this, it stops and turns to strike.
    float Aim = 25;       ///< It strikes once the target lies this close to straight ahead.
    float Lose = 20;      ///< Farther than this, it gives up and patrols again.
    int Attack = 0;       ///< Which of its attacks it uses.
};

/// Patrol, chase, face and attack. Made once per run and shared by every fighter of the name.
Game::NPCBehaviourGraphPtr Fighter(const std::string& name, const Reach& reach);

/// The same fighter on guard: it keeps its round, whoever comes by, until the hero hurts it, and then fights him as a
/// fighter does.
Game::NPCBehaviourGraphPtr Guard(const std::string& name, const Reach& reach);

/// Chases and, within `blastRange`, blows itself up; its dead state leads back to the chase, where a body taken from
/// the pool again begins.
Game::NPCBehaviourGraphPtr Bomber(const std::string& name, float blastRange);

}
