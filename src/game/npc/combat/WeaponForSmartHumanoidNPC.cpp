/*
 * Lends a pooled set of weapons to one controller at a time. Init readies the weapons, moves the
 * placeholders to the hands and fills the controller's list; DeInit undoes the last two, so the
 * calls must come in pairs.
 */
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"

namespace Game {

void WeaponForSmartHumanoidNPC::Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController) {
    WeaponsInitialize();
    MovePlaceholder(*RightHandWeaponPlaceholder, *controlledNPC.SpecificNpcLinks->RightHand);
    MovePlaceholder(*LeftHandWeaponPlaceholder, *controlledNPC.SpecificNpcLinks->LeftHand);
    currentWeaponController = parentWeaponController;
    std::ranges::copy(weaponsInCase, std::back_inserter(parentWeaponController.Weapons));
}

void WeaponForSmartHumanoidNPC::DeInit() {
    // The controller is dereferenced unchecked, so DeInit needs an Init before it.
    std::exchange(currentWeaponController, nullptr)->Weapons.clear();
    MovePlaceholder(*RightHandWeaponPlaceholder, Object());
    MovePlaceholder(*LeftHandWeaponPlaceholder, Object());
}

void WeaponForSmartHumanoidNPC::WeaponsInitialize() {
    // Only the first use gathers the weapons and records their reserves. Later uses restore them
    // by the same index: a gun built with 90 spare rounds and returned with 10 starts at 90 again.
    if (weaponsInCase.empty()) {
        weaponsInCase = Object().GetAllInChildren<Weapon>(Inactive::Include);
        for (const Ref<Weapon>& weapon : weaponsInCase) {
            const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
            weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
            weapon->Object().SetActive(false);
        }
        return;
    }
    for (std::size_t i = 0; i < weaponsInCase.size(); ++i) {
        const Ref<RangedWeapon> gun = weaponsInCase[i].As<RangedWeapon>();
        if (gun) gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
    }
}

}
