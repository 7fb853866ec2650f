#pragma once

#include <span>

#include "content/clips/Baking.h"
#include "game/characters/motor/AttackState.h"

// Every blow winds up through its first fifth, and then sweeps through a body that stands 1 m ahead.
namespace Content::Clips {

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

struct Blow {
    MeleeAttackState State;
    MeleeWeaponType Weapon;
    Limb Strikes;  ///< Where its damage trigger belongs; for a weapon, on what the right hand holds.
    ClipPtr Clip;

    bool IsKick() const { return Strikes == Limb::LeftFoot || Strikes == Limb::RightFoot; }
};

/// One for each attack state.
std::span<const Blow> Blows();

/// Between two blows.
Stance Guard(MeleeWeaponType weapon);

}
