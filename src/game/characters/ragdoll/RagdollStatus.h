#pragma once

#include "game/characters/damage/HitEntity.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class CharacterWaterSensor;
class RagdollDamageReciever;
class RagdollWakeUper;

/// The health of a living ragdoll. It stands in for the owner's until the knock-down ends.
class RagdollStatus : public HitEntity {
public:
    Template BoneSource;  ///< Hung on the chest, for aiming aids and sensors to find.
    Ref<CharacterWaterSensor> WaterSensor;
    Ref<RagdollWakeUper> wakeUper;

    void Init(float maxHp, float currentHp, const Game::Defence& newDefence, SceneObject& rootObject,
              Game::Faction newFaction);
    void DeInit();
    /// Starts waiting for the bones to come to rest.
    void CheckWakeUpAbility();
    /// Changes the velocity of every bone, and most of the one that was hit.
    void ApplyForce(const RigidBody& appliedBodyPart, Vec3 force);

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void Drowning(float waterDepth, float drowningDamageCounter) override;
    void OnDie() override;

private:
    void AddHitBox(SceneObject& bone);
    Routine WaitForRest();
    bool IsAtRest() const;

    Ref<SceneObject> mainRootObject;
    std::vector<Ref<RigidBody>> rigidbodies;  ///< Kept past the end, so that the killing hit still pushes the corpse.
    std::vector<Ref<RagdollDamageReciever>> damageRecievers;
    Task restCheck;
};

}
