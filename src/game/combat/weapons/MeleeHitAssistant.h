#pragma once

#include "engine/animation/graphs/StateBehaviour.h"
#include "game/Game.h"
#include "game/characters/motor/AttackState.h"

namespace Game {

class WeaponController;

/// On the player's melee states: tells the weapon, once per entry, which blow the animator plays.
class MeleeHitAssistant : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    void FindController(const Animator& animator);

    Ref<WeaponController> weaponController;
    std::optional<MeleeAttackState> meleeAttackState;  ///< Until it has been passed on.
};

}
