#pragma once

#include "game/combat/weapons/RangedWeapon.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// A launcher: its shots are pooled projectiles.
class RangeWeaponProjectile : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1;  ///< Anything nearer is blown up without a launch.

    Template Projectile;
    float ProjectileSpeedRate = 50;  ///< Metres per second.
    float CurveRate = 0;             ///< Lift added to the unit direction.
    Ref<RigidBody> BaseRigidbody;    ///< The vehicle whose velocity the projectile inherits.

    using RangedWeapon::Attack;
    void Attack(HitEntity& owner) override;
    void Attack(HitEntity& owner, Vec3 direction) override;
    // For a launcher of homing projectiles.
    void HomingAttack(HitEntity& owner, Vec3 targetPosition);
    void HomingAttack(HitEntity& owner, HitEntity& target);

private:
    SceneObject& TakeProjectile() const;
    void Launch(Vec3 direction) const;
    void ExplodePointBlank(Ref<HitEntity> victim, Vec3 point, Vec3 direction) const;
};

}
