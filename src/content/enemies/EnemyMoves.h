#pragma once

#include "content/Content.h"
#include "content/clips/Stance.h"
#include "engine/animation/AnimationAssets.h"

// The moves of the arena's enemies: their gaits, their attacks and the graph that plays them.
namespace Content::EnemyMoves {

/// How one kind of enemy carries itself.
struct Manner {
    std::string Name;
    float WalkSpeed = 1.4f;  ///< At "Forward" 0.5, m/s.
    float RunSpeed = 3.5f;   ///< At "Forward" 1.
    float Crouch = 0;        ///< 0..1: a heavy body stoops.
    enum class Hold { Fists, Pistol, Axe };
    Hold Guard = Hold::Fists;  ///< How it stands between blows.
};

/// The clip of the graph that each attack replaces.
inline constexpr const char* AttackPlaceholder = "AttackPlaceholder";
/// True while an attack plays; the attack state lasts as long.
inline constexpr const char* Attacking = "Attacking";

/// Idle and gaits on "Forward", cycles offset by "Offset"; the attack state on "OnAttack" while "Attacking";
/// a fall on "OnDead".
GraphPtr Graph(const Manner& manner);
/// Between blows.
Stance GuardOf(Manner::Hold hold);

// Each loops, striking at the time given, so that a held attack strikes once per pass.
inline constexpr float JabLength = 0.9f, JabStrike = 0.35f;
inline constexpr float ShotLength = 1.2f, ShotStrike = 0.4f;
inline constexpr float ChopLength = 1.6f, ChopStrike = 0.72f;
inline constexpr float SlamLength = 2, SlamStrike = 0.95f;

ClipPtr Jab();
ClipPtr Shot();
ClipPtr Chop();
ClipPtr Slam();

/// For a demonstration zombie: shambling on "Speed", a limp on "Injured", and a fall on "Die".
GraphPtr ZombieGraph();

}
