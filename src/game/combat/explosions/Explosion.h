#pragma once

#include "game/Game.h"
#include "game/characters/damage/DamageType.h"
#include "game/characters/powers/SuperKick.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class DrivableVehicle;
class HitEntity;

/// Hurts and pushes everything in range at one stroke, less and less toward the edge.
///
/// Take it from the pool at its place and call Init: it is back in the pool when that returns. Values given to Init
/// stay in the pooled object, so each use has a template of its own.
class Explosion : public Component {
public:
    using Ignored = std::vector<Ref<SceneObject>>;  ///< With all that is below them.

    static constexpr float MinMassToBeExploded = 4.5f;

    LayerMask AffectedLayerMask;
    LayerMask ExplosionBlockerLayerMask;  ///< What shields a target. Keep the targets' own layers out of it.
    Template ExplosionFxPrefab;
    float ExplosionRange = 10;  ///< Metres.
    float MaxDamage = 100;
    Game::DamageType DamageType = Game::DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;  ///< People and vehicles are thrown as well as hurt.
    float MaxForce = 1000;              ///< Newton seconds.
    Game::ForceMultipliers ForceMultipliers;

    void Init(Ref<HitEntity> initiator, const Ignored& ignoredGameObjects = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, const Ignored& ignoredGameObjects = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
              const Ignored& ignoredGameObjects = {});

private:
    /// The blast as it arrives at one collider.
    struct Impact {
        Vec3 Point;
        Vec3 Direction;
        float Force;
        float Damage;

        Vec3 Impulse(float multiplier) const { return Direction * Force * multiplier; }
    };

    Impact ImpactOn(const Collider& collider) const;
    void Reach(Collider& collider);
    void Strike(HitEntity& entity, const Impact& impact);
    void Throw(Ref<HitEntity> entity, Ref<RigidBody> body, const Impact& impact) const;
    void ThrowVehicle(DrivableVehicle& vehicle, const Impact& impact) const;
    bool IsShielded(const Impact& impact) const;

    Ref<HitEntity> explosionInitiator;
    std::vector<Ref<HitEntity>> explodedEntities;
};

}
