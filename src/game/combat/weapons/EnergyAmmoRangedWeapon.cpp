/*
 * Lets a player's stamina stand in for the magazine: the shots left are worked out from it, and
 * each shot draws on it.
 */
#include "game/combat/weapons/EnergyAmmoRangedWeapon.h"

#include "game/characters/player/Player.h"

namespace Game {

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    if (const auto hindrance = Hindrance()) return *hindrance;
    // An empty weapon only waits here, as no reload is begun; a player can fire again once stamina
    // allows a shot.
    return IsCartridgeEmpty() ? RangedAttackState::Idle : RangedAttackState::Shoot;
}

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    const Ref<Player> payer = WeaponOwner.As<Player>();
    return payer ? ShotsFromStamina(*payer, EnergyPerShot) : ammoInCartridgeCount;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (amount >= 0 || !WeaponOwner) {
        ammoInCartridgeCount += amount;
    } else if (const Ref<Player> payer = WeaponOwner.As<Player>()) {
        payer->stats.stamina.Change(-EnergyPerShot);
    }
    AmmoChangedEvent(*this);
}

Ref<HitEntity> EnergyAmmoRangedWeapon::SparedEntity(const SceneObject& object) const {
    return object.Get<Human>();
}

}
