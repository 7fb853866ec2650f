/*
 * Turns the progress of an NPC's attack animations into calls on its weapon controller. On entry
 * each assistant clears its flag and reads or sets an animator parameter; the updates that follow
 * make the attack. Without an NPC, a brain or a weapon controller, the state plays on and no
 * attack is made.
 */
#include "game/npc/combat/AttackAssistants.h"

#include "engine/animation/Animator.h"
#include "game/characters/motor/MotorParameters.h"
#include "game/combat/weapons/Weapon.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"

namespace Game {
namespace {

constexpr ParameterId ShootSpeed = "ShootSpeed";
constexpr float EndOfPass = 0.9f;

/// Looked up at each use, since the brain and its weapons move from one NPC to the next.
Ref<SmartHumanoidWeaponController> WeaponControllerOf(const Animator& animator) {
    const Ref<BaseNPC> npc = animator.Object().Get<BaseNPC>();
    const Ref<SmartHumanoidController> brain = npc ? npc->Brain() : nullptr;
    return brain ? brain->WeaponController : nullptr;
}

}

void NPCMeleeHitAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    meleeAttackState = static_cast<MeleeAttackState>(animator.GetInt(MotorParameters::Melee));
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    // The exchange sets the flag and gives its old value, so only the first update after entry
    // passes, even if that one finds no weapons.
    if (std::exchange(hitted, true)) return;
    if (const auto weapons = WeaponControllerOf(animator)) weapons->MeleeWeaponAttack(meleeAttackState);
}

void NPCShootingAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    const auto weapons = WeaponControllerOf(animator);
    // A delay of 0.5 gives a ShootSpeed of 2, and a delay of 2 gives 0.5.
    if (weapons) animator.SetFloat(ShootSpeed, 1 / weapons->CurrentWeapon()->AttackDelay);
    shooted = false;
}

void NPCShootingAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (Time::Scale() == 0) return;
    if (!shooted) {
        if (const auto weapons = WeaponControllerOf(animator)) weapons->AttackWithWeapon();
    }
    // Updates at 0, 0.5, 0.95 and 1.0 fire at 0 and 1.0: passing 0.9 clears the flag, and the next
    // update makes the attack.
    shooted = state.NormalizedTime <= EndOfPass;
}

}
