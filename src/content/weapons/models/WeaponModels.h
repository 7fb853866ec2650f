#pragma once

#include "content/weapons/Weapons.h"

namespace Content::Weapons {

/// The muzzle of a gun, or the far end of a blade.
Vec3 TipOf(WeaponNameList name);

/// The child of the minigun's model that turns.
inline constexpr const char* BarrelClusterName = "Barrels";

}
