/*
 * Builds the weapon case of an armed person from an Armament. WeaponsOf turns the armament into a
 * list of weapons, firearm first, and WeaponCase hangs each one under the right hand, rationing
 * those that shoot. The left-hand holder is created but gets no weapon here.
 */
#include "content/people/WeaponCases.h"

#include "content/weapons/Weapons.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"

namespace Content {
namespace {

std::vector<WeaponNameList> WeaponsOf(Armament arms) {
    using enum WeaponNameList;
    switch (arms) {
        case Armament::Fists:
        case Armament::RobotFists: return {Fists};
        case Armament::Bat: return {Bat};
        case Armament::PistolAndBaton: return {Glock, Baton};
        case Armament::PistolAndKnife: return {Glock, SmallKnife};
        case Armament::MachinePistolAndKnife: return {Uzi, Knife};
        case Armament::RifleAndKnife: return {M4A1, Knife};
    }
    return {};
}

/// A gunman who is outlasted comes on with his melee weapon.
void Ration(RangedWeapon& gun) {
    constexpr int Magazines = 4;
    gun.IsFiniteAmmo = true;
    // Counted in rounds, not magazines: a gun that holds 30 gets 120.
    gun.AmmoOutOfCartridgeCount = Magazines * gun.AmmoCartridgeCapacity;
}

}

Template WeaponCase(Armament arms) {
    // Fists and RobotFists hold the same weapon, but the name keeps their cases apart.
    return Template::Shared(EnumName(arms) + "Case", [arms](SceneObject& root) {
        auto& weaponCase = root.Add<WeaponForSmartHumanoidNPC>();
        weaponCase.RightHandWeaponPlaceholder = root.AddChild("RightHandWeapons");
        weaponCase.LeftHandWeaponPlaceholder = root.AddChild("LeftHandWeapons");
        for (const WeaponNameList name : WeaponsOf(arms)) {
            const SceneObject& weapon = Weapons::ForNpc(name).AddTo(*weaponCase.RightHandWeaponPlaceholder);
            // Melee weapons have no RangedWeapon, so they skip the ration.
            if (const Ref<RangedWeapon> gun = weapon.Get<RangedWeapon>()) Ration(*gun);
        }
    });
}

}
