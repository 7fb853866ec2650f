#pragma once

#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/weapons/Weapons.h"

#include <optional>

namespace Content::Weapons {

inline constexpr Color IonGreen = Color::Hex(0x5CFF9D);
inline constexpr Color LaserRed = Color::Hex(0xFF4A3D);
inline constexpr Color CoilBlue = Color::Hex(0x4FD8FF);

struct WeaponShape {
    Shape Body;
    Vec3 Tip;  ///< The muzzle, or the far end of a blade.
    /// Where the left fist closes on a gun that is held in both hands; none for one held in the right.
    std::optional<Vec3> Foregrip;
};

WeaponShape GunShape(WeaponNameList name);
WeaponShape MeleeShape(WeaponNameList name);
/// The minigun's turning part, round the z axis.
Shape BarrelCluster();
inline constexpr Vec3 BarrelClusterHub{0, -0.06f, 0.3f};

Shape AmmoShape(AmmoTypes type);
// These two fly along +z.
Shape RocketShape(Color warhead);
Shape GrenadeShape(Color band);

}
