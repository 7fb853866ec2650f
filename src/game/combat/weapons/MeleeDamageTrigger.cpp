/*
 * Turns a collider's contacts into weapon damage while a swing has it enabled, sparing the owner,
 * his friends and anyone already struck.
 */
#include "game/combat/weapons/MeleeDamageTrigger.h"

#include "engine/physics/Collider.h"
#include "game/characters/damage/HitEntity.h"
#include "game/combat/HitTargets.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/core/GameManager.h"

namespace Game {

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    parentWeapon = weapon;
    owner = weapon.WeaponOwner ? weapon.WeaponOwner : Object().GetInParents<HitEntity>();
    SetAttackStatus(false);
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (!DamageTrigger) DamageTrigger = Object().Get<Collider>();
    // Cleared on arming, so a body struck in one swing can be struck again in the next.
    if (status) hitedObjectsList.clear();
    if (DamageTrigger) DamageTrigger->SetEnabled(status);
}

void MeleeDamageTrigger::OnVolumeEnter(Collider& other) {
    const Ref<HitEntity> victim = MainEntityOn(other);
    if (!victim || !owner || victim == owner || std::ranges::count(hitedObjectsList, victim)) return;
    if (DebugLog) GameManager::DebugLog("Boom");
    if (AreFriends(*owner, *victim)) return;

    const Vec3 position = Object().Position();
    hitedObjectsList.push_back(victim);
    // The trigger deals no damage itself: the weapon's event carries the blow, with a direction
    // from the trigger to the victim's aim point.
    parentWeapon->InflictDamageEvent(*parentWeapon, owner, *victim, position,
                                     Normalized(AimPointOf(*victim) - position), 0);
    parentWeapon->PlayHitSound(position);
}

}
