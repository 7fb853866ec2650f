/*
 * Carries the blow held in the animator's Melee parameter to the weapon controller, noting it on
 * entry and delivering it on the first update.
 */
#include "game/combat/weapons/MeleeHitAssistant.h"

#include "engine/animation/Animator.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/GameManager.h"

namespace Game {

void MeleeHitAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    meleeAttackState = static_cast<MeleeAttackState>(animator.GetInt("Melee"));
    FindController(animator);
}

void MeleeHitAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    // Taking the value empties the field, so later updates of the same state stop here and the
    // blow is not repeated.
    const auto blow = std::exchange(meleeAttackState, std::nullopt);
    if (!blow) return;
    FindController(animator);
    if (weaponController) weaponController->MeleeWeaponAttack(*blow);
}

void MeleeHitAssistant::FindController(const Animator& animator) {
    if (!weaponController) weaponController = animator.Object().Get<WeaponController>();
    if (!weaponController && *GameManager::ShowDebugs) Log::Error("Can't find WeaponController");
}

}
