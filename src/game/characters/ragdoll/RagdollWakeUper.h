#pragma once

#include "engine/animation/AnimationAssets.h"
#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

class Defence;
class HitEntity;
class RagdollStatus;
enum class Faction;

enum class RagdollState { Animated, Ragdolled, BlendToAnim };

/// Marks the hips of a ragdoll, so that explosions know it for one.
class RagdollMark : public Component {};

/// Hangs under a ragdoll's hips for one knock-down: gets the ragdoll up when it has come to rest and gives the owner
/// back its place, or leaves a corpse. It is pooled, and shares its object with a RagdollStatus.
class RagdollWakeUper : public Component {
public:
    float BlendTime = 0.5f;  ///< Seconds from the lying pose into the clip.
    LayerMask RayLayerMask;  ///< What it may stand up on.
    GraphPtr WakeUpAnimController;
    float WakeUpFromChestAnimLength = 0;  ///< Seconds from the end of the blend until the owner is back.
    float WakeUpFromBackAnimationLength = 0;

    RagdollState CurrentState = RagdollState::Ragdolled;
    Event<> OnDeInit;

    /// Takes one from the pool and hangs it under the hips.
    static RagdollWakeUper& Attach(const Template& prefab, SceneObject& hips);

    /// Begins a knock-down. `rootObject` is the owner, switched off; this object is under the ragdoll's hips already.
    void Init(SceneObject& rootObject, float maxHp, float currentHp, const Defence& newDefence, Faction newFaction);
    /// True starts a lying body's get-up; false knocks a rising one down again. Otherwise it does nothing.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// Ends the knock-down, once. `instantly` puts a living owner where the hips are, without waiting for it to stand.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent = true, bool instantly = false);

    /// Frees a player who has lain too long without coming to rest.
    void TryWakeup();
    void Drowning(float waterDepth);
    void OnHealthChange(float amount);

    bool IsPlayer() const;
    Ref<HitEntity> OriginHitEntity() const { return mainHitEntity; }
    static void SetupRagdollMark(SceneObject& objectForAttaching) { objectForAttaching.GetOrAdd<RagdollMark>(); }

protected:
    void OnLateFrame() override;

private:
    struct BodyPart {
        Ref<SceneObject> Transform;
        Vec3 StoredPosition{};
        Quat StoredRotation{};
    };

    void CollectBodyParts(SceneObject& node);
    void SetAnimated(bool animated);
    void BeginGetUp();
    void PlaceRootUnderPose();
    void FinishBlend();
    void LeaveCorpse();
    void ReviveOwner();
    /// Leaves the ragdoll limp and without health of its own.
    void Release();
    void ReturnToPool();
    void OnRagdollReturned(SceneObject& ragdoll);

    Ref<Animator> anim;
    Ref<SceneObject> rootTransform;
    Ref<SceneObject> mainObject;  ///< None outside a knock-down.
    Ref<HitEntity> mainHitEntity;
    Ref<RagdollStatus> rdStatus;
    std::vector<BodyPart> bodyParts;
    float ragDollDestroyTime = 0;

    float rdEndTime = -100;  ///< When the get-up began.
    Vec3 rdHipPosition{};
    Vec3 rdHeadPosition{};
    Vec3 rdFeetPosition{};
    float currentReplaceTime = 0;
    Task pendingEnd;
    float knockdownTime = 0;
    float resistTime = 0;
};

}
