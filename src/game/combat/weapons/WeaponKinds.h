#pragma once

namespace Game {

enum class WeaponArchetype { Ranged, Grenade, Melee };

/// The family, which decides the slot that a weapon goes into.
enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

/// The form of attack that a holder has recorded.
enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

// The animator graphs choose their clips by the numbers of these two.

enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes,
};

enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

}
