#pragma once

#include "game/characters/damage/HitEntity.h"
#include "game/core/pool/IInitable.h"

namespace Engine {
class Animator;
}

namespace Game {

class Explosion;
class RagdollWakeUper;

/// An arena enemy that dies in a pooled explosion and vanishes. It raises no alarm and drops nothing.
class EffectDyingHitEntity : public HitEntity, public IInitable {
public:
    TemplateOf<Explosion> m_DeadEffectPrefab;  ///< None dies without an effect.
    Vec3 m_Offset{};                           ///< Of the explosion from the entity, in world space.
    Ref<Explosion> m_DeadEffect;               ///< The last one fired.

    virtual void Init() override { Initialization(true); }
    void DeInit() override {}
    void OnDie() override;
};

/// A humanoid arena enemy: hard contacts knock it down into a pooled ragdoll that gets up again, and it dies into a
/// ragdoll. It raises no alarm and drops nothing.
class RagdollableHitEntity : public HitEntity, public IInitable {
public:
    static constexpr float VelocityTreshold = 30;  ///< Cap of the last damage when the ragdoll is made.
    static constexpr float VelocityReduction = 5;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnCollisionKnockingTreshold = 10;  ///< Closing speed, m/s.

    bool Ragdollable = true;  ///< Hard contacts knock it down.
    Ref<SceneObject> m_RootModel;
    TemplateOf<Animator> m_Ragdoll;
    float m_RagdollDestroyTime = 0;  ///< Seconds that a corpse lies; 0 keeps it.
    Template RagdollWakeUper;        ///< Without one it never gets up.
    Ref<Game::RagdollWakeUper> currentWakeUper;
    Vec3 ragdollStartVelocity{};

    static int BigDynamicLayerNumber();
    /// Kept for dead enemies by whoever clears the arena.
    Ref<Animator> CurrentRagdoll() const { return m_currentRagdoll; }
    float RagdollDestroyTime() const { return m_RagdollDestroyTime; }
    /// None without a ragdoll.
    Ref<SceneObject> GetRagdollHips() const;

    void Init() override { Initialization(true); }
    void DeInit() override;
    void OnDie() override;
    void ReplaceOnRagdoll(bool canWakeUp);
    void ReplaceOnRagdoll(bool canWakeUp, Ref<Animator>& initedRagdoll);
    virtual void OnContactSpecific(const Contact& collision);

protected:
    void OnContact(const Contact& collision) override;

private:
    void ForgetRagdoll(SceneObject& ragdoll);

    static inline PerRun<int> m_BigDynamicLayerNumber{-1};

    Ref<Animator> m_currentRagdoll;
};

}
