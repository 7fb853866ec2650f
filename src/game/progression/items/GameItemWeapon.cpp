/*
 * Sets up weapons and ammunition for the catalogue.
 */
#include "game/progression/items/GameItemWeapon.h"

#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/Weapon.h"

namespace Game {

void GameItemWeapon::Init() {
    // Damages of 120 and 450 give 120, then 300, the limit.
    maxDamage = std::min(std::max(*maxDamage, Weapon->Damage), DamageLimit);
    // Zero means that no delay has been recorded yet.
    if (*minAttackDelay == 0 || Weapon->AttackDelay < *minAttackDelay) minAttackDelay = Weapon->AttackDelay;
}

void GameItemAmmo::Init() {
    AmmoManager::Instance()->CreateContainer(*this);
}

}
