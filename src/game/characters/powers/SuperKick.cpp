/*
 * Turns a button press into a delayed melee strike on one target held in lastTarget. Trigger
 * callbacks pick the target, the physics step drops it once it is inactive or too far off, and the
 * frame step checks the conditions, starts the animation and schedules Kick. Strike then sorts the
 * target by its components and hands it to a handler that deals damage, pushes a body or does
 * both. Target, cool-down and stamina flag are shared between these callbacks, so a condition may
 * be one step old.
 */
#include "game/characters/powers/SuperKick.h"

#include "engine/animation/Animator.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/Victims.h"
#include "game/characters/ragdoll/RagdollDamageReciever.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/vehicles/transformer/Transformer.h"
#include "game/world/sectors/PseudoDynamicObject.h"

namespace Game {
namespace {

constexpr std::string_view SuperKickAxisName = "SuperKick";
constexpr float MaxKickDistance = 5;
constexpr float KickCooldown = 3;
constexpr float FinishingDamage = 1000;  ///< To someone who is down already.

}

void SuperKick::OnStarted() {
    animationController = Object().GetInParents<AnimationController>();
    player = PlayerManager::Instance()->Player;
    isInKickState = false;
}

void SuperKick::Reset() {
    isAbleToKick = false;
    isInKickState = false;
    SuperKickButton->SetActive(false);
}

// The first collider to qualify keeps the place: while isAbleToKick is set, later ones are
// ignored.
void SuperKick::OnVolumeStay(Collider& other) {
    // Of triggers, only hit boxes count.
    if (isAbleToKick || (other.IsTrigger() && !other.Object().Get<HitEntity>())) return;
    lastTarget = other.Object();
    isAbleToKick = true;
}

// Leaves lastTarget set, so a strike already scheduled can still land while the target stays
// within MaxKickDistance.
void SuperKick::OnVolumeExit(Collider& other) {
    if (lastTarget != &other.Object()) return;
    isAbleToKick = false;
    isInKickState = false;
}

void SuperKick::OnPhysicsStep() {
    isGrounded = animationController->AnimOnGround && !player->IsSwiming;
    kickTimer -= Time::Step;

    // A target that is switched off, as a person is for their ragdoll, reports no exit.
    const bool inReach = lastTarget && lastTarget->IsActive() &&
                         Distance(lastTarget->Position(), player->Object().Position()) <= MaxKickDistance;
    // Past this line the target is lost, which also lets OnVolumeStay choose a new one.
    if (inReach) return;
    lastTarget = nullptr;
    isAbleToKick = false;
}

void SuperKick::OnFrame() {
    SuperKickButton->SetActive(KickConditions());
    if (Controls::GetButtonDown(SuperKickAxisName) && KickConditions()) {
        // Set at the press, not at the strike, so the 3 seconds include the wind-up of the
        // animation.
        kickTimer = KickCooldown;
        isInKickState = true;
        animationController->MainAnimator->SetTrigger("DoAbility");
        After(TimeOffsetForAnimation, &SuperKick::Kick);
        player->stats.stamina.SetAmount(-staminaForKick);
    }
    // Read after the kick has been paid for; KickConditions uses this value from the next frame
    // on.
    isEnoughStamina = player->stats.stamina.Current >= staminaForKick;
}

bool SuperKick::KickConditions() const {
    const bool transforming = player->IsTransformer && player->Transformer && player->Transformer->transformating;
    // The timer must be strictly below 0, so a fresh component needs one physics step before its
    // first kick.
    return isAbleToKick && lastTarget && isGrounded && isEnoughStamina && !player->MoveToCar && player->IsLive() &&
           kickTimer < 0 && !transforming;
}

// Runs TimeOffsetForAnimation seconds after the press, so target and player are checked again.
void SuperKick::Kick() {
    isInKickState = false;
    if (!lastTarget || !player->IsLive()) return;

    hitPosition = lastTarget->Position();
    const Ref<HitEntity> entity = lastTarget->Get<HitEntity>();
    // The cause of death is noted before the blow, because the death is handled while the damage
    // is dealt.
    if (entity && entity->DeadByDamage(kickDamage)) entity->KilledByAbillity = WeaponNameList::SuperKick;
    if (Strike(*lastTarget)) Struck();
}

// The order of the tests matters. A ragdoll bone with a hit box also has a rigid body, so it must
// be caught before the loose body test, and vehicles are kept out of that test to reach
// KickCarrier.
bool SuperKick::Strike(SceneObject& target) {
    if (const Ref<Human> human = target.Get<Human>()) {
        KickHuman(*human);
    } else if (const Ref<HumanoidStatusNPC> person = Victims::PersonOf(target)) {
        KickPerson(*person);
    } else if (const Ref<RagdollDamageReciever> bone = target.Get<RagdollDamageReciever>()) {
        bone->rootParent->GetInChildren<RagdollWakeUper>()->SetRagdollWakeUpStatus(false);
        Hit(*bone, FinishingDamage);
        Play(TypeOfSound::KickHumen);
    } else if (const Ref<RigidBody> body = target.Get<RigidBody>(); body && !target.Get<DrivableVehicle>()) {
        KickLooseBody(*body);
    } else if (const Ref<RigidBody> carrier = target.GetInParents<RigidBody>()) {
        KickCarrier(*carrier);
    } else if (const Ref<PseudoDynamicObject> prop = target.Get<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic({}, {});
        // The body is looked up only now: a prop that had one before the replacement would have
        // taken an earlier branch.
        Push(*target.Get<RigidBody>(), multipliers.PDO);
        Play(TypeOfSound::KickObj);
    } else {
        return false;
    }
    return true;
}

void SuperKick::KickHuman(Human& human) {
    Ref<SceneObject> ragdoll;
    // The ragdoll comes back through the second argument and takes the push in the human's place.
    human.ReplaceOnRagdoll(!human.DeadByDamage(kickDamage), ragdoll, false);
    Hit(human, kickDamage);
    Push(*ragdoll->GetInChildren<RigidBody>(), multipliers.human);
    Play(TypeOfSound::KickHumen);
}

void SuperKick::KickPerson(HumanoidStatusNPC& person) {
    Victims::Provoke(person, *player);
    if (person.DeadByDamage(kickDamage)) person.KilledByAbillity = WeaponNameList::Ability;
    // The ragdoll starts with the health left after the kick: 120 less 100 gives 20.
    if (person.Ragdollable && person.ReplaceOnRagdoll(person.Health.Current - kickDamage)) {
        Push(*person.GetRagdollHips()->Get<RigidBody>(), multipliers.human);
    }
    Hit(person, kickDamage);
    Play(TypeOfSound::KickHumen);
}

// Reached by ragdoll bones without a hit box too. Their living ragdoll, if there still is one, is
// ended as dead, and the hips take the push instead of the limb.
void SuperKick::KickLooseBody(RigidBody& body) {
    const Ref<RigidBody> hips = Victims::HipsOf(body);
    if (hips) {
        if (const auto wakeUper = hips->Object().GetInChildren<RagdollWakeUper>()) wakeUper->DeInitRagdoll(true);
        Play(TypeOfSound::KickHumen);
    }
    Push(hips ? *hips : body, multipliers.ragdoll);
}

void SuperKick::KickCarrier(RigidBody& body) {
    const bool isVehicle = static_cast<bool>(body.Object().Get<DrivableVehicle>());
    const bool isMotorcycle = static_cast<bool>(body.Object().Get<DrivableMotorcycle>());
    Victims::ReleaseBrakes(body);
    Victims::ThrowOffRider(body, *player);
    // Motorcycle is asked first, so an object that matches both tests gets 1.5 and not 2.
    Push(body, isMotorcycle ? multipliers.motorcycle : isVehicle ? multipliers.car : multipliers.none);
    Play(TypeOfSound::KickCar);
}

void SuperKick::Hit(HitEntity& victim, float damage) {
    victim.OnHit(DamageType::MeleeHit, player, damage, hitPosition, player->Object().Forward());
}

void SuperKick::Push(RigidBody& body, float multiplier) {
    const SceneObject& kicker = player->Object();
    const Vec3 push = kicker.Forward() * HorizontalPushForce + kicker.Up() * VerticalPushForce;
    // With IgnoreMass the mass cancels out: a multiplier of 5 gives 700 * 5 = 3500 forward and 250
    // * 5 = 1250 up per unit of mass, for a body of 10 or of 1000.
    body.AddForceAtPosition(push * (IgnoreMass ? body.Mass() : 1) * multiplier, Object().Position() + Axis::Up);
    body.AddTorque(-kicker.Up());
}

void SuperKick::Play(TypeOfSound sound) const {
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), sound);
}

}
