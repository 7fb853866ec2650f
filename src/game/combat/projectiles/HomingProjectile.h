#pragma once

#include "game/combat/projectiles/Projectile.h"

namespace Game {

/// Flies to a waypoint clear of its launcher, and from there at a body or a point. Its collider is off until then.
class HomingProjectile : public Projectile {
public:
    Vec3 FirstPoint{};  ///< The waypoint, along its own axes at the launch.
    float Speed = 10;   ///< Metres per second.

    using Projectile::Init;
    /// With nothing to home on, it flies as its launcher has thrown it.
    void Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void Init(Vec3 position, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void Init(HitEntity& target, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void onHit() override;
    void DeInit() override;

protected:
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;

private:
    enum class Flight { Resting, Thrown, ToWaypoint, ToTarget };

    void Begin(Flight leg);
    /// Gives the distance that is left.
    float AdvanceTo(Vec3 goal);
    void Pursue();
    void WatchForPooling(HitEntity& target);
    void SetArmed(bool armed);

    Flight flight = Flight::Resting;
    Vec3 startPosition{};     ///< Of this leg.
    float homingStep = 0;     ///< Metres flown on it.
    Vec3 currentTargetPos{};  ///< The waypoint.
    Vec3 endPosition{};       ///< The point, or where the body was last seen.
    Ref<HitEntity> currentTarget;
};

}
