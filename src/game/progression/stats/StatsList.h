#pragma once

namespace Game {

/// The upgradeable stats. A member's name is the profile key of the points spent on it.
enum class StatsList {
    none = -1,
    Health = 0,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
    SpecialWeaponDamage,
    SpecialWeaponStaminaCost,
    SuperFlySpeedMult,
    SuperFlySprintStaminaCost,
    ExplosionDamageMult,
    ExplosionForceMult,
    BulletsDefence,
    EnergyDefence,
    ExplosionsDefence,
    SpecialStat1,
    SpecialStat2,
    SpecialStat3,
    CarHealth,
    HealthPickupChance = 50,
    BodyArmorPickupChance = 51,
};

/// The tabs of the upgrade screen.
enum class PanelsList { none = -1, MeleeWeapon, RangeWeapon, Fly, Personage, Car, Defence, Special };

}
