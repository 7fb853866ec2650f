#pragma once

#include "engine/audio/AudioClip.h"
#include "game/characters/body/Knockdown.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/motor/AttackState.h"
#include "game/core/SlowUpdateProc.h"
#include "game/core/pool/IInitable.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class RigidBody;
}

namespace Game {

class AnimationController;
class RagdollDrowning;
class RagdollWakeUper;
class Transformer;
class Weapon;
class WeaponController;
enum class WeaponArchetype;

/// A humanoid body that walks, swims, holds weapons, and gives way to a ragdoll when it is knocked down.
class Human : public HitEntity, public IInitable {
public:
    Ref<Engine::AudioSource> AudioSource;  ///< Found or added when none.
    std::vector<AudioClipPtr> footsteps;
    std::vector<AudioClipPtr> SwimSplashes;
    Ref<ParticleSystem> WaterEffect;
    float SwimOffset = -1.6f;  ///< Of the feet from the surface.
    float SwimLerpMult = 5;    ///< Rate of the rise to that depth, per second.
    float DamagePerDrow = 10;  ///< Per second of drowning.

    Template Ragdoll;
    Template RagdollWakeUper;  ///< Without one, collisions do not knock the body down and it never gets up.
    float DestroyTime = 0;     ///< Seconds that a corpse stays; 0 keeps it.
    int LayerNumber = 12;      ///< Given to every part of the ragdoll.
    float OnCollisionKnockingTreshold = 10;  ///< Closing speed, m/s.
    Ref<SceneObject> rootModel;              ///< Holds the skeleton. Found by its animator when none.
    bool IsTransformer = false;
    Ref<Game::Transformer> Transformer;  ///< Of a robot's body, whose car form it switches.
    bool Remote = false;                 ///< Steered from elsewhere: takes no local input.

    bool IsSwiming = false;
    bool IsDrowning = false;
    float DestroyRagdollTime = 0;  ///< Game time at which the corpse is cleared; 0 for never.

    /// With the wake-up component; with none for a corpse.
    Event<Ref<Game::RagdollWakeUper>> OnRagdoll;

    void Initialization(bool setUpHealth) override;
    void InitializationWithoutHPAndAnimator();
    void Init() override;
    void DeInit() override { ClearCurrentRagdoll(); }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void Drowning(float waterHight, float drowningDamageMult) override;

    // Knock-down immunities are counted: each source sets one true, and later false again.
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDCollInvul(bool immune);
    void SetRDExpInvul(bool immune);
    void SetRDFullInvul(bool immune);

    /// Switches the body off and puts a ragdoll in its pose, launched by the last hit.
    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    /// The same, with an impulse on the hips.
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning);
    void ClearCurrentRagdoll();
    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    /// None without a ragdoll.
    Ref<SceneObject> GetRagdollHips() const;

    Ref<RigidBody> MainRigidbody();
    /// These two remember their bone, and so find it while it is parented to a seat.
    Ref<SceneObject> GetMetarig();
    Ref<SceneObject> GetHips();
    static Ref<SceneObject> GetHipsTransform(const SceneObject& model) { return model.Find("metarig/hips"); }
    void SetRootModel(SceneObject& model);
    /// Poses `ragdoll` like `model`, bone by bone of the same name.
    void CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll) const;

    Ref<Weapon> CurrentWeapon() const;
    void Attack();
    void Attack(HitEntity& entity);
    void Attack(Vec3 direction);
    WeaponArchetype GetWeaponType() const;
    RangedWeaponType GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void CheckReloadOnWakeUp();
    /// Changes to the fists, for swimming, climbing and the rope.
    void FreeHands();
    /// What the current weapon would do in this step.
    AttackState UpdateAttackState(bool attack) const;
    void OnDie() override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;

    virtual void Footsteps();
    virtual void Swim();
    virtual void OnDieSpecific();
    virtual void DropPickup();
    /// After a contact hard enough to hurt.
    virtual void OnCollisionSpecific(const Contact& contact);
    virtual void VelocityCheck();
    /// How hard the body is steered along its stronger axis, 0..1.
    float Effort() const;

    Ref<AnimationController> animController;
    Ref<WeaponController> weaponController;

private:
    SceneObject& TakeRagdoll(bool canWakeUp);
    void ShowRagdollToCamera(bool canWakeUp);
    Ref<Game::RagdollWakeUper> StartWakeUp();

    Ref<SceneObject> currentRagdoll;
    Template specificRagdoll;  ///< What this death's corpse was made from, unless it is the shared ragdoll.
    Ref<RagdollDrowning> ragdollDrowning;
    Vec3 velocityDamage{};
    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;

    float timeToClipEnd = 0;
    std::size_t footstepIndex = 0;
    std::size_t SplashIndex = 0;

    SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, 1};
    Knockdown::SpeedGauge speedGauge;

    Ref<RigidBody> mainRigidbody;
    Ref<SceneObject> metarig;
    Ref<SceneObject> hips;
};

}
