/*
 * Makes the combat decisions for one NPC at a slow, fixed period. Each SlowUpdate chooses the
 * nearest target, clears the attack and move flags, and then fights, flees, or handles the lack of
 * a target; those branches raise the flags again. The results stay in mind, where the per-frame
 * code reads them to drive the motor and the weapons. Init and DeInit bracket one NPC's use of the
 * brain, and DeInit wipes what that NPC left behind. Ranges passed between the methods are mostly
 * squared, while SwitchOnComfortWeapon takes a plain distance.
 */
#include "game/npc/combat/SmartHumanoidController.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/GameManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/world/sectors/SectorManager.h"

namespace Game {
namespace {

using Phrase = TalkingObject::PhraseType;

constexpr float RunOutSpeedCounter = 2.5f;
constexpr float TargetCornersError = 1;  ///< Squared. A path whose next corner is this near its end is straight.
/// Falls by one physics step at each decision, and so lasts about twelve seconds.
constexpr float BackToTargetSearchingTime = 0.5f;
// Seconds between the first search step and the return to the quiet controller.
constexpr float BackToDummyTime = 3;
// Multiplies a gun's reach against an airborne target: 15 becomes 30.
constexpr float AirAttackDistanceCounter = 2;
constexpr float FlyingCheckHigh = 1;  ///< Squared height from which a target is airborne.
constexpr float FleeingHealthShare = 0.3f;
constexpr float GazeDistance = 10;

}

void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    NPCActionType = controlledNPC.SpecificNpcLinks->SmartActionType;
    SprintDurationTime = controlledNPC.SpecificNpcLinks->SmartSprintTime;
    currentStatus = controlledNPC.StatusNpc;
    currentStatus->OnHitEvent.Subscribe(this, &SmartHumanoidController::AggroOnHitEvent);
    currentStatus->DiedEvent.Subscribe(this, &SmartHumanoidController::DropGunOnDeath);
    rootTransform = controlledNPC.Object();
    // Until it has had an enemy it looks straight ahead.
    mind.enemyTargetPosition = rootTransform->Position() + rootTransform->Forward() * GazeDistance;
    AnimationController->Init(controlledNPC);
    WeaponController->Init(controlledNPC);

    mind.attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    AutoAimTrigger->SetEnabled(true);
    NavMeshAgent->SetEnabled(true);
    for (const Ref<Weapon>& weapon : WeaponController->Weapons) {
        // The cast alone is not enough: a RangedWeapon of another archetype does not set the
        // firing distance.
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        if (gun && gun->Archetype == WeaponArchetype::Ranged) RangeAttackDistance = gun->RangedFireDistanceNPC;
    }
}

void SmartHumanoidController::DeInit() {
    // Removes both handlers on this event: the one from Init and the search timer's, if
    // InitBackToDummyLogic added it.
    currentStatus->OnHitEvent.UnsubscribeAll(this);
    currentStatus->DiedEvent.UnsubscribeAll(this);
    currentStatus = nullptr;
    rootTransform = nullptr;

    // A flight out of the active sectors clears IsManiac, so the value stored at creation is put
    // back for the next NPC.
    IsManiac = isManiacByNature;
    mind = {};
    velocityFilter.Reset({});
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();

    AnimationController->DeInit();
    WeaponController->DeInit();
    AutoAimTrigger->SetEnabled(false);
    NavMeshAgent->SetEnabled(false);
    path.Clear();
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::SlowUpdate() {
    if (!IsInited()) return;
    const auto [target, rangeToNearestTarget] = FindNearesEnemyTarget();
    mind.enemyTarget = target;
    // Each decision starts with neither attack nor movement. A branch that returns early therefore
    // leaves the NPC standing and holding its blows.
    mind.attackEnemy = mind.moveToDestination = false;
    if (!target) return UpdateWithoutTarget();

    if (DebugLog) Log::Info("{}", target->Object().Name);
    // Refilled at each decision that has a target, so the countdown starts from full once the last
    // target is gone.
    mind.BackToTargetSearching = BackToTargetSearchingTime;
    if (WantsToFight()) {
        UpdateEnemyState(rangeToNearestTarget);
    } else {
        RunAwayFromTarget(*target);
    }
}

bool SmartHumanoidController::WantsToFight() const {
    // Only a neutral NPC weighs its health; an aggressive one fights at any health and every other
    // type flees. With a maximum of 100 a neutral one fights at 31 and flees at 30.
    if (NPCActionType != ActionType::Neutral) return NPCActionType == ActionType::Agressive;
    return currentStatus->Health.Current > FleeingHealthShare * currentStatus->Health.Max;
}

// The range given is squared. The weapon switch may change attackDistance, so the tests for an
// attack come after it.
void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    HitEntity& enemy = *mind.enemyTarget;
    mind.enemyTargetPosition = ProjectionOnGround(enemy);
    const float squaredHeight = LengthSquared(enemy.Object().Position() - mind.enemyTargetPosition);
    const bool airborne = squaredHeight >= FlyingCheckHigh;
    if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        // Computed from RangeAttackDistance each time and not from the last result, so the
        // doubling neither piles up nor outlasts the target's time in the air.
        mind.attackDistance = RangeAttackDistance * (airborne ? AirAttackDistanceCounter : 1);
    }

    // A target that flies too high to be hit is not followed from below. At a height of 20 a gun
    // with a reach of 30 passes (400 <= 900), but a melee reach of 3.4 does not (400 > 11.56).
    const bool withinReach = !airborne || squaredHeight <= Square(mind.attackDistance);
    if (withinReach && CalculatePathToPoint(mind.enemyTargetPosition)) SetNavMeshPath();
    SwitchOnComfortWeapon(std::sqrt(SquaredRangeTo(enemy)));

    const bool exposed = minRangeToTarget < Square(mind.attackDistance) && TargetInSightLine(enemy);
    if (exposed) {
        // On a straight path the next corner is also the destination, and the rest is zero. With a
        // bend still ahead the NPC keeps walking even though it sees the enemy.
        const Vec3 restOfPath = NavMeshAgent->Destination() - NavMeshAgent->SteeringTarget();
        // The path to an airborne target ends on the ground below it, so the shape of that path
        // has no say in the attack.
        mind.attackEnemy = airborne || LengthSquared(restOfPath) < TargetCornersError;
        // Undoes the movement that SetNavMeshPath asked for. With a reach of 15 the NPC closes in
        // to 13 and then stands; with 3.4 it closes in to 1.4.
        if (mind.attackEnemy && minRangeToTarget < Square(FollowDistance())) mind.moveToDestination = false;
    }
    CurrentControlledNpc->TryTalk(exposed ? Phrase::Attack : Phrase::Alarm);
    mind.currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::RunAwayFromTarget(HitEntity& target) {
    // The start time is taken on entering the flight and not at each later decision, or the sprint
    // would never end.
    if (mind.currentActionState != ActionState::RunOut) {
        mind.startRunTime = Time::Now();
        CurrentControlledNpc->TryTalk(Phrase::RunOut);
    }
    // Outside the active sectors the flight is over: the target is dropped, and the move flag
    // stays cleared from SlowUpdate.
    if (!SectorManager::Instance()->IsInActiveSector(rootTransform->Position())) {
        RemoveTarget(target, false);
        IsManiac = false;
        mind.moveSpeed = WalkSpeed;
        return;
    }
    const bool sprinting = Time::Now() <= mind.startRunTime + SprintDurationTime;
    // Otherwise the end of aiming would look like a pause in the shooting, and the gun would stay
    // raised for two more seconds of the flight.
    mind.previousAim = false;
    mind.moveToDestination = true;
    mind.moveSpeed = RunSpeed * (sprinting ? RunOutSpeedCounter : 1);
    mind.currentActionState = ActionState::RunOut;
}

// Two things run side by side: the countdown to the search, which needs InitBackToDummyLogic to
// lead anywhere, and the walk to where the enemy was last engaged. A flight with no target left
// ends at once.
void SmartHumanoidController::UpdateWithoutTarget() {
    if (mind.BackToTargetSearching > 0) {
        mind.BackToTargetSearching -= Time::Delta();
    } else if (mind.changeOnDummy) {
        SearchForTarget();
    }

    if (mind.currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        mind.currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::UpdateEnemyLostState() {
    // Squared, so the walk ends within 1 of the remembered place. It follows the path set while
    // the enemy was still there.
    if (LengthSquared(mind.enemyTargetPosition - rootTransform->Position()) > 1) {
        mind.moveToDestination = true;
        mind.moveSpeed = RunSpeed;
    } else {
        mind.currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // A second call must not subscribe the timer again or refill the countdown.
    if (!IsInited() || mind.changeOnDummy) return;
    currentStatus->OnHitEvent.Subscribe(this, &SmartHumanoidController::ResetSearchTimer);
    mind.changeOnDummy = true;
    mind.BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::ResetSearchTimer(Ref<HitEntity>) {
    mind.BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::SearchForTarget() {
    // The first step stores the time, and later steps measure from it.
    if (!mind.SearchingStartTime) mind.SearchingStartTime = Time::Now();
    if (Time::Now() - *mind.SearchingStartTime >= BackToDummyTime) {
        // Handing over ends this brain's work for the NPC, so no further path is set after it.
        CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
        return;
    }
    // Up to 1 along each horizontal axis, so the NPC shuffles about within some 1.4 of its place.
    const Vec3 offset{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)};
    if (CalculatePathToPoint(Object().Position() + offset)) SetNavMeshPath();
}

bool SmartHumanoidController::CalculatePathToPoint(Vec3 point) {
    // The agent is asked for a path only while it stands on the mesh. On failure the callers skip
    // SetNavMeshPath, and the agent keeps the path it had.
    return NavMeshAgent->IsOnNavMesh() && NavMeshAgent->CalculatePath(point, path);
}

void SmartHumanoidController::SetNavMeshPath() {
    NavMeshAgent->SetPath(path);
    NavMeshAgent->IsStopped = false;
    mind.moveToDestination = true;
    mind.moveSpeed = RunSpeed;
}

void SmartHumanoidController::SwitchOnComfortWeapon(float range) {
    const WeaponArchetype inHand = WeaponController->CurrentArchetype();
    // With the default distances, a range of 8 calls for the gun and 1.5 for the melee weapon. At
    // exactly 2, or from 15 on, the weapon in hand stays.
    if (range > MeleeWeaponDistance && range < RangeAttackDistance && inHand != WeaponArchetype::Ranged) {
        // The reach changes only if the weapon could be taken, so that it matches what is in hand.
        if (WeaponController->ActivateWeaponByType(WeaponArchetype::Ranged)) mind.attackDistance = RangeAttackDistance;
    } else if (range < MeleeWeaponDistance && inHand != WeaponArchetype::Melee) {
        TakeMeleeWeapon();
    }
}

void SmartHumanoidController::TakeMeleeWeapon() {
    if (!WeaponController->ActivateWeaponByType(WeaponArchetype::Melee)) return;
    // Clearing this prevents a held aim after the gun is put away.
    mind.previousAim = false;
    mind.attackDistance = MeleeAttackDistance;
}

void SmartHumanoidController::DropGunOnDeath() {
    const Vec3 place = rootTransform->Position() - rootTransform->Right();
    // There may be no weapon in hand, hence the test before its archetype is read.
    const Ref<Weapon> weapon = WeaponController->CurrentWeapon();
    if (currentStatus->DropsEnergy()) PickUpManager::Instance()->GenerateEnergyOnPoint(place);
    if (!GameManager::Instance()->IsTransformersGame && weapon && weapon->Archetype == WeaponArchetype::Ranged) {
        PickUpManager::Instance()->GenerateBulletsOnPoint(place, weapon->AmmoType);
    }
}

}
