#pragma once

#include "game/Game.h"
#include "game/characters/damage/DamageType.h"

namespace Game {

class Explosion;
class HitEntity;

/// A pooled thing that flies, hurts what it strikes, and explodes.
class Projectile : public Component {
public:
    /// In place of a damage, keeps the template's.
    static constexpr float Unchanged = -1;
    static constexpr float LongestFlight = 30;  ///< Seconds after which it goes away without exploding.

    TemplateOf<Explosion> ExplosionPrefab;
    Ref<SceneObject> Trail;    ///< Shown while it flies.
    float ExplosionRange = 0;  ///< Metres.
    float ExplosionDamage = 0;
    float ExplosionForce = 0;
    float ProjectileDamage = 0;  ///< Of the direct hit, like the next two.
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;

    /// A flight with a harmless explosion.
    void Init(Ref<HitEntity> owner) { Init(owner, 0, Unchanged, DamageType::Explosion, 0); }
    virtual void Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
                      float damageReduction);
    /// Explodes and ends the flight.
    virtual void onHit() = 0;
    /// Ends the flight.
    virtual void DeInit();

    /// The explosion, taken from its pool and ready to be set off.
    Explosion& PlaceExplosion(Vec3 position) const;

protected:
    void Strike(const Contact& contact, DamageType damageType, float defenceReduction) const;

    Ref<HitEntity> currentOwner;

private:
    Routine Expire();
};

/// Thrown by its launcher, and left to the simulation.
class BallisticProjectile : public Projectile {
public:
    Template DetachedTrail;           ///< Particles that linger after the impact...
    float DetachedTrailLifeTime = 0;  ///< ...for this many seconds.

    using Projectile::Init;
    void Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void onHit() override;

protected:
    void OnContact(const Contact& contact) override;

private:
    void AttachTrail();

    // After the owner's stats.
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;
};

}
