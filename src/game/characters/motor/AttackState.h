#pragma once

#include "game/combat/weapons/WeaponKinds.h"

namespace Game {

/// The animator graphs choose the blow by these numbers.
enum class MeleeAttackState {
    None = -2,
    Idle = -1,  ///< Guard up, between two blows.
    PunchLeft1 = 0,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

/// What a body wants to do with its weapon in one step.
struct AttackState {
    Game::MeleeAttackState MeleeAttackState{};
    Game::RangedAttackState RangedAttackState{};
    Game::RangedWeaponType RangedWeaponType{};
    Game::MeleeWeaponType MeleeWeaponType{};
    bool Aim = false;
    bool CanAttack = false;

    /// No weapon and no attack. A zeroed record is not that: it asks for the first punch.
    static constexpr AttackState AtRest() {
        return {MeleeAttackState::None, RangedAttackState::None, RangedWeaponType::None};
    }

    /// Withdraws the attack; the weapon in hand stays.
    void Cancel() {
        MeleeAttackState = MeleeAttackState::None;
        RangedAttackState = RangedAttackState::None;
        Aim = CanAttack = false;
    }
};

}
