/*
 * Answers what a human has in hand and passes attacks on to the weapon controller. The queries go
 * through CurrentWeapon(), which gives null without a controller, so they have an answer for an
 * unarmed body too. Attacking and changing the weapon type go straight to the controller and need
 * it to be set.
 */
#include "game/characters/body/Human.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"

namespace Game {

Ref<Weapon> Human::CurrentWeapon() const {
    return weaponController ? weaponController->CurrentWeapon() : nullptr;
}

void Human::Attack() {
    weaponController->Attack();
}

void Human::Attack(HitEntity& entity) {
    weaponController->Attack(entity);
}

void Human::Attack(Vec3 direction) {
    weaponController->Attack(direction);
}

WeaponArchetype Human::GetWeaponType() const {
    return CurrentWeapon() ? CurrentWeapon()->Archetype : WeaponArchetype::Melee;
}

RangedWeaponType Human::GetRangedWeaponType() const {
    const Ref<RangedWeapon> firearm = CurrentWeapon().As<RangedWeapon>();
    return firearm ? firearm->RangedWeaponType : RangedWeaponType::None;
}

bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    return weaponController->ActivateWeaponByType(archetype);
}

// Anything but a ranged weapon, empty hands included, counts as having ammunition.
bool Human::CheckWeaponAmmoExist() const {
    const Ref<RangedWeapon> firearm = CurrentWeapon().As<RangedWeapon>();
    return !firearm || firearm->AmmoCount() > 0;
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

void Human::FreeHands() {
    const Ref<Weapon> weapon = CurrentWeapon();
    // A weapon in hand implies a controller, so it needs no check of its own here.
    if (weapon && weapon->WeaponNameInList != WeaponNameList::Fists) weaponController->ActivateFists();
}

AttackState Human::UpdateAttackState(bool attack) const {
    AttackState state = AttackState::AtRest();
    state.RangedWeaponType = GetRangedWeaponType();
    // The ranged type is already filled in, so it is reported even when no attack is wanted.
    if (!attack) return state;

    if (const Ref<RangedWeapon> firearm = CurrentWeapon().As<RangedWeapon>()) {
        state.Aim = true;
        state.RangedAttackState = firearm->GetRangedAttackState();
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (const Ref<MeleeWeapon> melee = CurrentWeapon().As<MeleeWeapon>()) {
        state.MeleeWeaponType = melee->MeleeType;
        // Cooldown reads as Idle, which is not None: the body keeps aiming but cannot attack.
        state.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        state.Aim = state.MeleeAttackState != MeleeAttackState::None;
        state.CanAttack = state.Aim && state.MeleeAttackState != MeleeAttackState::Idle;
    }
    return state;
}

}
