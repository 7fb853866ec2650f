/*
 * Entering the state looks up the weapon controller once and sets the animation speed; updates
 * then pull the trigger, with a flag holding back repeats.
 */
#include "game/characters/sensors/ShootingAssistant.h"

#include "engine/animation/Animator.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"

namespace Game {

void ShootingAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (!weaponController) weaponController = animator.Object().Get<WeaponController>();
    shooted = false;
    if (!weaponController) return Log::Error("Can't find WeaponController");

    const Ref<Weapon> weapon = weaponController->CurrentWeapon();
    // A delay of 0.5 s gives a speed of 2; a delay of zero is skipped, since it cannot be divided
    // by.
    if (weapon && weapon->AttackDelay > 0) animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
}

void ShootingAssistant::OnStateUpdate(Animator&, const AnimatorStateInfo& state) {
    constexpr float EndOfPass = 0.9f;
    if (Time::Scale() == 0 || !weaponController) return;
    // The exchange returns the old flag, so the first running update after entry fires.
    if (!std::exchange(shooted, true)) weaponController->AttackWithWeapon();
    if (state.NormalizedTime > EndOfPass) shooted = false;
}

}
