#pragma once

// The animator graphs choose their clips by these numbers.
namespace Game {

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
