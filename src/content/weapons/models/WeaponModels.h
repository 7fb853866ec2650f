#pragma once

#include "content/weapons/Weapons.h"

#include <optional>

namespace Content::Weapons {

/// The muzzle of a gun, or the far end of a blade.
Vec3 TipOf(WeaponNameList name);
/// Where the left fist closes on a gun held in both hands; none for any other weapon.
std::optional<Vec3> ForegripOf(WeaponNameList name);

/// The child of the minigun's model that turns.
inline constexpr const char* BarrelClusterName = "Barrels";

}
