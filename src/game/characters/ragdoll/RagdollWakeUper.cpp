/*
 * Takes a knocked-down character from limp physics back to its feet, or to its death. The state
 * goes from Ragdolled through BlendToAnim to Animated, and a new blow in Animated leads back to
 * Ragdolled. While blending, each late frame mixes the stored lying pose with the get-up clip; a
 * timer then calls DeInitRagdoll, which puts the owner back in the ragdoll's place. mainObject
 * marks the component as in use: it is cleared first at either end, so nested calls stop early.
 * Attach must precede Init, which finds the animator among the parents.
 */
#include "game/characters/ragdoll/RagdollWakeUper.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/characters/body/Upright.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/ragdoll/RagdollDrowning.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/health/HumanoidStatusNPC.h"

namespace Game {
namespace {

constexpr float getUpTransTime = 0.05f;  ///< Seconds for which the clip is lined up under the lying pose.
constexpr float GroundProbeLift = 0.2f;
constexpr float ForceWakeupTime = 8;
constexpr float PushRigidbodiesRadius = 10;
constexpr float PushForce = 500;
constexpr float PeriodicDamage = 10;
constexpr float ResistTimeout = 2.5f;
constexpr ParameterId GetUpFromBack = "GetUpFromBack";
constexpr ParameterId GetUpFromChest = "GetUpFromChest";

// Midpoint of a pair of bones, used to get one point for both feet.
Vec3 Between(Animator& animator, HumanBone left, HumanBone right) {
    return (animator.Bone(left)->Position() + animator.Bone(right)->Position()) / 2.f;
}

float CorpseTimeOf(Ref<HitEntity> owner) {
    if (const Ref<Human> human = owner.As<Human>()) return human->DestroyTime;
    if (const Ref<HumanoidStatusNPC> npc = owner.As<HumanoidStatusNPC>()) return npc->RagdollDestroyTime;
    // Zero means that no removal time is set for the corpse.
    return 0;
}

void GiveControlBack(Player& player) {
    CameraManager& camera = *CameraManager::Instance();
    if (camera.GetCurrentCameraMode() != camera.ActivateModeOnStart) camera.ResetCameraMode();
    camera.SetCameraTarget(player.Object());
    camera.GetCurrentCameraMode()->SetCameraConfigMode("Default");
    player.ResetRotation();
    player.SetEnabled(true);
    player.Object().Get<AnimationController>()->ResetCollisionNormal();
}

}

RagdollWakeUper& RagdollWakeUper::Attach(const Template& prefab, SceneObject& hips) {
    SceneObject& object = PoolManager::Instance()->GetFromPool(prefab, hips.Position(), hips.Rotation());
    object.SetParent(hips);
    return *object.Get<RagdollWakeUper>();
}

void RagdollWakeUper::Init(SceneObject& rootObject, float maxHp, float currentHp, const Defence& newDefence,
                           Faction newFaction) {
    // A pooled object may still carry the timer of its last use, which would end the new
    // knock-down.
    pendingEnd.Stop();
    anim = Object().GetInParents<Animator>();
    rootTransform = anim->Object();
    anim->SetGraph(WakeUpAnimController);
    anim->Rebind();
    SetAnimated(false);
    CurrentState = RagdollState::Ragdolled;

    mainObject = rootObject;
    mainHitEntity = rootObject.Get<HitEntity>();
    ragDollDestroyTime = CorpseTimeOf(mainHitEntity);
    knockdownTime = Time::Now();

    rdStatus = Object().Get<RagdollStatus>();
    // Creates the hit boxes that the rest check on the next line reads.
    rdStatus->Init(maxHp, currentHp, newDefence, *rootTransform, newFaction);
    rdStatus->CheckWakeUpAbility();

    bodyParts.clear();
    CollectBodyParts(*rootTransform);
    PoolManager::Instance()->AddBeforeReturnEvent(rootTransform, {this, &RagdollWakeUper::OnRagdollReturned});
}

// Adds a parent before its children, an order the blend relies on. An "Untweakable" node is left
// out, but its children are still visited.
void RagdollWakeUper::CollectBodyParts(SceneObject& node) {
    if (node.Tag != "Untweakable") bodyParts.push_back({node});
    for (SceneObject* child : node.Children()) CollectBodyParts(*child);
}

// Animator and physics take turns: bones are kinematic while the clip drives them, and free
// otherwise.
void RagdollWakeUper::SetAnimated(bool animated) {
    anim->SetEnabled(animated);
    for (const Ref<RigidBody>& bone : rootTransform->GetAllInChildren<RigidBody>()) bone->SetKinematic(animated);
}

// Acts on two transitions only: up from Ragdolled and down from Animated. A request during
// BlendToAnim is dropped, and the blend runs on.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!mainObject) return;
    if (wakeUp && CurrentState == RagdollState::Ragdolled) {
        BeginGetUp();
    } else if (!wakeUp && CurrentState == RagdollState::Animated) {
        // Without this the timer of the interrupted rise would still put the owner back while the
        // body lies down.
        pendingEnd.Stop();
        rdStatus->CheckWakeUpAbility();
        SetAnimated(false);
        CurrentState = RagdollState::Ragdolled;
    }
}

// Records where the bones lie before the animator is switched on, since the clip overwrites the
// pose.
void RagdollWakeUper::BeginGetUp() {
    // The forced wake-up time counts from here too, so a body knocked down again while rising has
    // used up part of it.
    rdEndTime = knockdownTime = Time::Now();
    CurrentState = RagdollState::BlendToAnim;
    for (BodyPart& part : bodyParts) {
        if (!part.Transform) continue;
        part.StoredPosition = part.Transform->Position();
        part.StoredRotation = part.Transform->Rotation();
    }
    const SceneObject& hips = *anim->Bone(HumanBone::Hips);
    rdHipPosition = hips.Position();
    rdHeadPosition = anim->Bone(HumanBone::Head)->Position();
    rdFeetPosition = Between(*anim, HumanBone::LeftToes, HumanBone::RightToes);

    // A body that was knocked down while rising begins its clip anew.
    const bool onItsBack = hips.Forward().y > 0;
    SetAnimated(true);
    anim->Rebind();
    anim->SetBool(onItsBack ? GetUpFromBack : GetUpFromChest, true);
    currentReplaceTime = onItsBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
}

// Works in the late frame so that the clip has already posed the bones, and the mix goes on top of
// it.
void RagdollWakeUper::OnLateFrame() {
    if (CurrentState != RagdollState::BlendToAnim || !mainObject) return;
    const float elapsed = Time::Now() - rdEndTime;
    if (elapsed <= getUpTransTime) PlaceRootUnderPose();

    // Share of the lying pose: 1 during the first 0.05 s, then falling to 0 over BlendTime. If
    // BlendTime were 0.5, it would be 0.5 at 0.3 s and 0 from 0.55 s on.
    const float lying = Clamp01(1 - (elapsed - getUpTransTime) / BlendTime);
    const Ref<SceneObject> hips = anim->Bone(HumanBone::Hips);
    for (const BodyPart& part : bodyParts) {
        // Only the bones are posed by the clip; whatever else hangs here rides on them.
        if (!part.Transform || !part.Transform->IsUnder(*hips)) continue;
        // Only the hips are moved; the other bones follow by rotation, which keeps the limbs at
        // their length.
        if (part.Transform == hips) hips->SetPosition(Lerp(hips->Position(), part.StoredPosition, lying));
        // These are world rotations, so a parent must be set before its child or it would turn the
        // child again.
        part.Transform->SetRotation(Slerp(part.Transform->Rotation(), part.StoredRotation, lying));
    }
    // The clamp yields exactly 0, so this comparison is reliable.
    if (lying == 0) FinishBlend();
}

// Shifts and turns the root so that the clip's first pose covers the lying body; otherwise the
// body would slide or spin during the blend.
void RagdollWakeUper::PlaceRootUnderPose() {
    SceneObject& root = *rootTransform;
    StandUpright(root);
    const Vec3 feet = Between(*anim, HumanBone::LeftFoot, HumanBone::RightFoot);
    const Vec3 clipHeading = Flat(anim->Bone(HumanBone::Head)->Position() - feet);
    root.Rotate(Euler(0, SignedAngle(clipHeading, Flat(rdHeadPosition - rdFeetPosition), Axis::Up), 0));

    // Measured after the turn, which has moved the hips. With the root at x = 0, the clip's hips
    // at 0.4 and the lying hips at 3, the root goes to 2.6.
    Vec3 place = rdHipPosition - anim->Bone(HumanBone::Hips)->Position() + root.Position();
    // Starts above both the root's place and the hips, so the ray does not begin under the floor.
    // If nothing is hit, the height matched to the hips stays.
    const Vec3 probe = WithY(place, std::max(place.y, rdHipPosition.y) + GroundProbeLift);
    for (const RayHit& hit : Physics::RaycastAll(probe, Axis::Down, Infinity, {RayLayerMask, Triggers::Ignore})) {
        if (hit.Object().IsUnder(root)) continue;
        place.y = hit.Point.y;
        break;
    }
    root.SetPosition(place);
}

void RagdollWakeUper::FinishBlend() {
    StandUpright(*rootTransform);
    anim->SetBool(GetUpFromBack, false);
    anim->SetBool(GetUpFromChest, false);
    CurrentState = RagdollState::Animated;
    // Counted from the end of the blend. Until it fires, a blow can still knock the body down.
    pendingEnd = After(currentReplaceTime, [this] { DeInitRagdoll(false); });
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    // Forgotten first: the owner's death calls this again from inside.
    const Ref<SceneObject> owner = std::exchange(mainObject, nullptr);
    if (!owner) return;

    // A dead or instantly replaced owner goes to where the hips lie, a risen one to the root at
    // its feet.
    const SceneObject& place = mainObjectDead || instantly ? *anim->Bone(HumanBone::Hips) : *rootTransform;
    owner->SetPositionAndRotation(place.Position(), rootTransform->Rotation());
    // Leaves the health in rdStatus untouched, so ReviveOwner can still read it.
    Release();

    if (mainObjectDead) {
        if (callOnDieEvent) mainHitEntity->OnDieEventCaller();
        LeaveCorpse();
    } else {
        ReviveOwner();
        owner->SetActive(true);
    }
    ReturnToPool();
}

void RagdollWakeUper::Release() {
    pendingEnd.Stop();
    // Gives the bones back to physics, so a corpse stays limp.
    SetAnimated(false);
    anim->SetGraph(nullptr);
    rdStatus->DeInit();
    SetupRagdollMark(*Object().Parent());
}

void RagdollWakeUper::LeaveCorpse() {
    if (ragDollDestroyTime <= 0) return;
    // A Human keeps its own removal time; other ragdolls are handed to the pool with a delay.
    if (const Ref<Human> human = mainHitEntity.As<Human>()) {
        human->DestroyRagdollTime = Time::Now() + ragDollDestroyTime;
    } else {
        PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
    }
}

void RagdollWakeUper::ReviveOwner() {
    // Damage taken while down carries over to the owner.
    mainHitEntity->Health.Set(rdStatus->Health.Current);
    const Ref<Human> human = mainHitEntity.As<Human>();
    if (!human) {
        // This triggers OnRagdollReturned, which returns at once because mainObject is already
        // null.
        PoolManager::Instance()->ReturnToPool(rootTransform);
        return;
    }
    human->ClearCurrentRagdoll();
    if (const Ref<Player> player = human.As<Player>()) GiveControlBack(*player);
    human->CheckReloadOnWakeUp();
}

void RagdollWakeUper::ReturnToPool() {
    PoolManager::Instance()->ReturnToPool(Object());
    OnDeInit();
}

// Handles a ragdoll that is pooled before its knock-down ended: the link is dropped, and the owner
// is neither revived nor killed.
void RagdollWakeUper::OnRagdollReturned(SceneObject& ragdoll) {
    // By now this component may be serving another ragdoll.
    if (!mainObject || rootTransform != &ragdoll) return;
    mainObject = nullptr;
    mainHitEntity = nullptr;
    Release();
    ReturnToPool();
}

// Tests for Human, of which Player is one kind; OnHealthChange tests for Player itself.
bool RagdollWakeUper::IsPlayer() const {
    return mainHitEntity.Is<Human>();
}

// Helps a Human that cannot come to rest. Knocked down at 100 s, it is left alone until after 108
// s; from then on each call pushes big objects away and costs 10 health.
void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer() || Time::Now() - knockdownTime <= ForceWakeupTime) return;

    const Vec3 position = Object().Position();
    for (const Ref<Collider>& load :
         Physics::OverlapSphere(position, PushRigidbodiesRadius, LayerMask::Named({"BigDynamic"}))) {
        // A body is pushed once for each of its colliders in range.
        if (const Ref<RigidBody> body = load->Body())
            body->AddExplosionForce(PushForce, position, PushRigidbodiesRadius);
    }
    rdStatus->OnHit(DamageType::Instant, nullptr, PeriodicDamage, position, {});

    // With calls a second apart, the limbs are straightened at about every third one.
    if (Time::Now() - resistTime <= ResistTimeout) return;
    resistTime = Time::Now();
    for (const BodyPart& part : bodyParts) {
        if (!part.Transform || !part.Transform->Get<RigidBody>()) continue;
        // Brings the joint halfway back to its unrotated local pose.
        part.Transform->SetLocalRotation(Slerp(part.Transform->LocalRotation(), Quat{}, 0.5f));
    }
}

void RagdollWakeUper::OnHealthChange(float amount) {
    if (mainHitEntity.Is<Player>()) {
        // Keeps the player's own health in step during the knock-down; other owners get theirs in
        // ReviveOwner.
        mainHitEntity->Health.Change(-amount);
    } else {
        SetRagdollWakeUpStatus(false);
    }
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (IsPlayer() || !mainObject) return;
    // Stops a rise in its Animated stage, since kinematic bones would not answer to the buoyancy
    // force.
    SetRagdollWakeUpStatus(false);

    SceneObject& hips = *anim->Bone(HumanBone::Hips);
    const Ref<RagdollDrowning> buoyancy = hips.GetOrAdd<RagdollDrowning>();
    buoyancy->Init(hips, waterDepth);
    // The buoyancy sits on the hips and not on this object, so it has to be removed explicitly
    // when this object is pooled. It may be gone by then, hence the check.
    PoolManager::Instance()->AddBeforeReturnEvent(Object(), [buoyancy](SceneObject&) {
        if (buoyancy) buoyancy->Destroy();
    });
}

}
