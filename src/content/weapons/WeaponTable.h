#pragma once

#include "content/weapons/Weapons.h"
#include "game/combat/weapons/WeaponKinds.h"

namespace Content::Weapons {

struct MeleeRow {
    Listing Listed;
    MeleeWeaponType Style;
    float Damage;
    const char* Swing;  ///< Sound names.
    const char* Impact;
};

/// What leaves the muzzle.
enum class Payload { Bullet, PlasmaBolt, LaserBeam, RailSlug, EyeBeams, Grenade, Rocket, FireBomb };

struct GunRow {
    Listing Listed;
    WeaponTypes Family;
    RangedWeaponType Kind;
    Payload Fires;
    AmmoTypes Ammo;  ///< None is paid for with stamina.
    float Damage;
    float Delay;  ///< Seconds. The animator's round trip adds about 0.04.
    int Capacity;
    float Reload;   ///< Seconds.
    float Scatter;  ///< Degrees.
    float Kick;     ///< Degrees.
    float Range;    ///< Metres.
    const char* Sound;
};

std::span<const MeleeRow> MeleeRows();
std::span<const GunRow> GunRows();
/// Null for a name that is not of that table.
const MeleeRow* FindMelee(WeaponNameList name);
const GunRow* FindGun(WeaponNameList name);

}
