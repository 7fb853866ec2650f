#pragma once

#include "game/characters/damage/HitEntity.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class RagdollStatus;

/// The hit box of one bone of a living ragdoll. It passes hits and hard knocks on to the ragdoll's health.
class RagdollDamageReciever : public HitEntity {
public:
    Ref<RagdollStatus> RdStatus;
    Ref<SceneObject> RecieverSensor;  ///< Pooled; on the chest only.
    Ref<SceneObject> rootParent;      ///< The ragdoll.
    float DamageMultiplier = 1;

    Ref<RigidBody> BodyPartRigidbody() const;
    /// The bone's speed.
    float Magnitude() const;
    /// Takes the hit box off its bone.
    void DeInit();

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override {}

protected:
    void OnContact(const Contact& contact) override;
};

}
