/*
 * Decides when the player may attack or aim, and passes the weapon's upkeep on to its controller.
 */
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/EnergyAmmoRangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"

namespace Game {

AttackState Player::RequestAttack(bool fire) {
    const bool attack = fire && !Dead && animController->CanShootInCurrentState();
    if (const Ref<TargetManager> aiming = TargetManager::Instance(); aiming && aiming->UseAutoAim) {
        // The crosshair reacts to an auto-aim target only between attacks; both flags drop as soon
        // as an attack begins.
        aiming->ColorCrosshair = aiming->MoveCrosshair = !attack && aiming->AutoAimTarget;
    }
    // Runs even when `attack` is false, so the state also follows a released trigger.
    const AttackState request = UpdateAttackState(attack);
    if (request.CanAttack) Attack();
    return request;
}

bool Player::CanAim() const {
    return !Dead && !inputs.shootRope && (animController->AnimOnGround || IsFlying()) &&
           CurrentWeapon().Is<RangedWeapon>();
}

void Player::ShowEnergyAmmo() {
    if (const auto weapon = CurrentWeapon().As<EnergyAmmoRangedWeapon>()) weaponController->UpdateAmmoText(*weapon);
}

Ref<WeaponController> Player::WeaponController() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!weaponController) weaponController = Object().Get<Game::WeaponController>();
    return weaponController;
}

void Player::AddAmmoForCurrentWeapon() {
    AmmoManager::Instance()->AddAmmo(CurrentWeapon()->AmmoType);
}

bool Player::CheckIsPlayerWeapon(const Weapon& weapon) {
    return CurrentWeapon() == &weapon;
}

void Player::ShowWeapon() {
    if (weaponController) weaponController->ShowWeapon();
}

}
