#pragma once

#include "game/npc/health/BaseStatusNPC.h"

namespace Game {

class CharacterWaterSensor;
class RagdollWakeUper;

/// The health of a street person: the player's hits are crimes, deep water drowns, and the body gives way to a ragdoll.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr float VelocityTreshold = 30;  ///< Damage beyond this throws a ragdoll no farther.
    static constexpr float VelocityReduction = 5;  ///< Damage for each metre per second.
    static constexpr std::string_view HipsPath = "metarig/hips";

    Ref<CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;  ///< Contacts and speed knock it down.
    Template Ragdoll;
    float RagdollDestroyTime = 0;  ///< Seconds that the corpse stays; 0 keeps it.
    Template RagdollWakeUper;      ///< Without one it never gets up.
    bool IsTransformer = false;    ///< Leaves its own ragdoll whatever killed it.
    float LastWaterHeight = 0;     ///< Where a drowned body floats.

    void Init() override;
    /// A living ragdoll goes back to its pool with the NPC; a corpse stays.
    void DeInit() override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void Drowning(float waterHight, float drowningDamageCounter) override;
    void OnDie() override;

    /// Switches the NPC off and gives the ragdoll that takes its place, launched by the last hit.
    /// None, with nothing done, when it is dead or lies already.
    Ref<SceneObject> ReplaceOnRagdoll(bool canWakeUp) { return Fall(canWakeUp, Health.Current); }
    /// The same, with an impulse on the hips.
    Ref<SceneObject> ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector);
    /// The same for a blow that is yet to be dealt: the ragdoll starts with `health`, and is a corpse without any.
    Ref<SceneObject> ReplaceOnRagdoll(float health) { return Fall(health > 0, health); }
    /// None without a ragdoll.
    Ref<SceneObject> GetRagdollHips() const;

protected:
    void OnContactSpecific() override;

private:
    Ref<SceneObject> Fall(bool canWakeUp, float health);
    SceneObject& TakeRagdoll(bool canWakeUp);
    void ForgetRagdoll(SceneObject& ragdoll);
    void FloatRagdoll();
    void LeaveCorpse();
    void StartWakeUp(float health);

    Ref<SceneObject> currentRagdoll;
    Ref<Game::RagdollWakeUper> currentWakeUper;
    bool ragdollIsAlive = false;
};

}
