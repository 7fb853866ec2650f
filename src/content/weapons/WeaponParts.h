#pragma once

#include "content/weapons/WeaponTable.h"

namespace Game {
class MeleeWeapon;
class RangedWeapon;
}

namespace Content {
struct Humanoid;
}

// What the files of this folder build weapons from.
namespace Content::Weapons {

void Describe(Weapon& weapon, const Listing& listed);
RangedWeapon& BuildGun(SceneObject& root, const GunRow& row);
/// It strikes with what is in the right hand; the player's reaches a little wider than others'.
MeleeWeapon& BuildMelee(SceneObject& root, const MeleeRow& row, bool forPlayer);
/// An object "Fists" in the right grip, that punches and kicks with all four limbs of the player's body.
MeleeWeapon& AddBareHands(const Humanoid& body);

/// The rewards for kills in a row with this weapon. `tip` is where their looks go.
void AddWeaponCombos(Weapon& weapon, Vec3 tip);
/// The rewards for kills in a row with anything.
void AddOverallCombos(SceneObject& hero);

}
