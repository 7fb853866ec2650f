#include "content/weapons/Weapons.h"

#include "content/weapons/WeaponParts.h"
#include "content/weapons/models/WeaponModels.h"
#include "engine/base/Names.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"

namespace Content::Weapons {
namespace {

// The player faces several enemies at once, and they never run dry.
constexpr float NpcDamageShare = 0.18f;
constexpr float NpcSlowness = 3;
/// An officer's baton falls about once a second rather than in a flurry: room to get away.
constexpr float NpcBlowSlowness = 2;
constexpr float NpcExtraScatter = 4;  ///< Degrees.
/// Seconds between an NPC's shots at the least, whatever his gun: a carbine in a trooper's hands answers a punch with
/// a steady fire that a hero who keeps moving and fires back outlasts, not with a stream that fells him where he
/// stands. Each officer he shoots in his first chase brings another car, and its pair, pistol and carbine, must
/// leave a new hero who fights back time to answer them.
constexpr float NpcShortestShotDelay = 1.2f;

Weapon& Build(SceneObject& root, WeaponNameList name, bool forPlayer) {
    if (const MeleeRow* melee = FindMelee(name)) return BuildMelee(root, *melee, forPlayer);
    if (const GunRow* gun = FindGun(name)) return BuildGun(root, *gun);
    Fail(EnumName(name) + " is not a weapon");
}

void BuildForPlayer(SceneObject& root, WeaponNameList name) {
    Weapon& weapon = Build(root, name, true);
    weapon.image = Picture(name);
    AddWeaponCombos(weapon, TipOf(name));
}

void BuildForNpc(SceneObject& root, WeaponNameList name) {
    Weapon& weapon = Build(root, name, false);
    weapon.Damage *= NpcDamageShare;
    const auto gun = root.Get<RangedWeapon>();
    if (!gun) {
        weapon.AttackDelay *= NpcBlowSlowness;
        return;
    }

    gun->AttackDelay = std::max(gun->AttackDelay * NpcSlowness, NpcShortestShotDelay);
    gun->ScatterAngle += NpcExtraScatter;
    gun->IsFiniteAmmo = false;
    gun->RangedFireDistanceNPC = gun->Type == WeaponTypes::Shotgun ? 9 : gun->Type == WeaponTypes::Pistol ? 15 : 20;
}

}

void Describe(Weapon& weapon, const Listing& listed) {
    weapon.WeaponNameInList = listed.Name;
    weapon.Name = listed.Title;
}

TemplateOf<Weapon> ForPlayer(WeaponNameList name) {
    return Template::Shared(EnumName(name) + "Weapon", [name](SceneObject& root) { BuildForPlayer(root, name); });
}

TemplateOf<Weapon> ForNpc(WeaponNameList name) {
    return Template::Shared("Npc" + EnumName(name) + "Weapon", [name](SceneObject& root) { BuildForNpc(root, name); });
}

}
