#pragma once

#include <span>

#include "content/Content.h"

namespace Game {
class AnimatedAttackData;
class NPCBehaviour;
}

// The arena's enemies: pooled templates that think with state graphs, and that a spawner or a game mode takes from
// the pool.
namespace Content::Enemies {

enum class Kind {
    Brawler,  ///< Quick, light jabs at arm's length.
    Gunner,   ///< Stands off and shoots from 10 m.
    Heavy,    ///< Slow and stooping, with an axe.
    Boss,     ///< A giant whose two-fisted slam hurts badly.
    Bomber,   ///< Runs at the hero and blows up.
    ZombieWalker,  ///< Shuffles up and claws.
    ZombieRunner,  ///< Quick and frail.
    ZombieHulk,    ///< Big, slow, and hits hard.
};

TemplateOf<NPCBehaviour> Template(Kind kind);
/// The same kind posted on guard in the streets: it leaves a passer-by alone and fights a hero who hurts it.
TemplateOf<NPCBehaviour> GuardTemplate(Kind kind);
/// The fighters.
std::span<const Kind> Kinds();
/// The attack set that the kind's graph plays, for a game mode's modifiers to hand out.
std::vector<std::shared_ptr<Game::AnimatedAttackData>> Attacks(Kind kind);

/// The demonstration enemies: a cave worm and a zombie, walking on the navigation mesh.
Engine::Template CaveWormTemplate();
Engine::Template ZombieTemplate();

/// The depot's demonstration enemies chase the hero wherever he is, so they rest while their sector does.
inline constexpr const char* DemoYardName = "DemoYard";

/// Two guards that patrol before the arena, and a yard of demonstration enemies kept behind the depot's hangar.
void AddEnemies(Scene& scene);

}
