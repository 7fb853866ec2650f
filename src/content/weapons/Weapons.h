#pragma once

#include "content/Content.h"
#include "engine/render/Assets.h"
#include "game/combat/weapons/AmmoTypes.h"
#include "game/progression/items/WeaponNameList.h"

#include <span>

namespace Game {
class Weapon;
}

// Every weapon has its origin in the fist that holds it. Guns point along +z, blades and bats along +y. The eye beams
// go by WeaponNameList::Ability.
namespace Content::Weapons {

/// What the shop says of a weapon.
struct Listing {
    WeaponNameList Name;
    const char* Title;
    const char* Blurb;
    int Tier;  ///< 0..9: how strong it is, and so how dear and how late.
};

/// All weapons, the fists first.
std::vector<Listing> Catalogue();
/// The kinds of ammunition that they draw on.
std::vector<AmmoTypes> AmmoInUse();

TemplateOf<Weapon> ForPlayer(WeaponNameList name);
/// Weaker, slower and less exact, with endless ammunition and no combos.
TemplateOf<Weapon> ForNpc(WeaponNameList name);

/// Only the meshes.
Template Model(WeaponNameList name);
/// Gives a gun that is held in both hands, built at `gun`, the place for its holder's left hand. Others are left
/// as they are.
void AddForegrip(SceneObject& gun, WeaponNameList name);
/// A glowing line for a laser's tracer, named `name` + "Beam"; it widens toward its far end, and is drawn at least
/// `leastShare` of the picture's height wide.
Template LaserBeam(const std::string& name, Color color, float width, float leastShare = 0);
Template AmmoModel(AmmoTypes type);
/// From the side, twice as wide as high.
SpritePtr Picture(WeaponNameList name);

}
