#pragma once

#include "engine/animation/graphs/StateBehaviour.h"
#include "game/Game.h"
#include "game/characters/motor/AttackState.h"

namespace Game {

/// On an NPC's melee states: strikes once per entry.
class NPCMeleeHitAssistant : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    MeleeAttackState meleeAttackState = MeleeAttackState::None;
    bool hitted = false;
};

/// On an NPC's shooting states: paces the state to the weapon, and fires on entry and from the end of the first pass.
class NPCShootingAssistant : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    bool shooted = false;
};

}
