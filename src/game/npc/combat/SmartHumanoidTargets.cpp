/*
 * Chooses whom a humanoid NPC attacks and tests what lies between the two. Candidates are kept in
 * three lists, personal, in sight and secondary; anything not friendly may enter, and whether it
 * may be attacked is decided only when a choice is made. A search takes the nearest attackable
 * entry from the first list that has one. On the way it drops empty and dead entries and swaps a
 * player who has left his body for the target that now stands for him, so a search changes the
 * lists.
 */
#include "engine/physics/Physics.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/ragdoll/RagdollDamageReciever.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/combat/HitTargets.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {
namespace {

void AddOnce(std::vector<Ref<HitEntity>>& targets, Ref<HitEntity> target) {
    if (std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
}

bool IsPlayerOnFootOrDriving(Ref<HitEntity> target) {
    const Ref<DriverStatus> driver = target.As<DriverStatus>();
    return target.Is<Player>() || (driver && driver->IsPlayer());
}

// The wake-up component remembers whose body the ragdoll replaced, so a ragdoll without one never
// matches.
bool IsPlayersRagdoll(Ref<HitEntity> target) {
    const Ref<RagdollStatus> ragdoll = target.As<RagdollStatus>();
    return ragdoll && ragdoll->wakeUper && ragdoll->wakeUper->OriginHitEntity() == PlayerManager::Instance()->Player;
}

}

Relations SmartHumanoidController::RelationTo(const HitEntity& target) const {
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, target.Faction);
}

void SmartHumanoidController::AddTarget(Ref<HitEntity> newTarget, bool toSecondary) {
    if (!IsInited() || !newTarget || RelationTo(*newTarget) == Relations::Friendly) return;
    // Entities within the NPC's own hierarchy are refused, or it could pick a part of itself.
    if (newTarget->Object().IsUnder(*rootTransform)) return;
    AddOnce(toSecondary ? secondaryTargetInSightSensor : targetInSightSensor, newTarget);
}

void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> newTarget) {
    if (!IsInited() || !newTarget || RelationTo(*newTarget) == Relations::Friendly) return;
    AddOnce(personalTargets, newTarget);
    AddTarget(newTarget, false);
}

// Losing the sight line does not remove the player, and during RunOut the in-sight list keeps its
// entries. Personal targets are untouched here; Forget is what removes those.
void SmartHumanoidController::RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine) {
    if (!IsInited() || (fromSighnLine && oldTarget.Is<Player>())) return;
    if (mind.currentActionState != ActionState::RunOut) std::erase(targetInSightSensor, oldTarget);
    std::erase(secondaryTargetInSightSensor, oldTarget);
}

// An empty ref is valid here and clears the empty entries out of each list.
void SmartHumanoidController::Forget(Ref<HitEntity> target) {
    for (Targets* targets : {&personalTargets, &targetInSightSensor, &secondaryTargetInSightSensor}) {
        std::erase(*targets, target);
    }
}

bool SmartHumanoidController::MayAttack(const HitEntity& target, Rank rank) const {
    const Relations relation = RelationTo(target);
    // The || binds tighter than the ?:, so the wider rule holds for personal targets and for
    // maniacs. A neutral target is attacked when it is personal, but one merely in sight is left
    // alone unless IsManiac is set.
    return rank == Rank::Personal || IsManiac ? relation != Relations::Friendly : relation == Relations::Hostile;
}

SmartHumanoidController::Choice SmartHumanoidController::FindNearesEnemyTarget() {
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) Log::Info("Вокруг ни души");
        return {};
    }
    // Rank outweighs distance: a personal target at a squared range of 400 is taken before one in
    // sight at 4.
    Choice choice = NearestOf(personalTargets, Rank::Personal);
    if (!choice.Target) choice = NearestOf(targetInSightSensor, Rank::InSight);
    if (!choice.Target) choice = NearestOf(secondaryTargetInSightSensor, Rank::Secondary);
    choice = VehicleInsteadOfDriver(choice);

    if (DebugLog && choice.Target) Log::Info("Выбрал целью {}", choice.Target->Object().Name);
    if (DebugLog && !choice.Target) Log::Info("Не нашел подходящей цели");
    return choice;
}

SmartHumanoidController::Choice SmartHumanoidController::NearestOf(const Targets& targets, Rank rank) {
    // The walk needs this copy, because Forget and ReplaceAbsentTarget erase from and add to the
    // lists themselves, which would invalidate the loop's iterators.
    targetsToAttack = targets;
    Choice nearest;
    for (const Ref<HitEntity>& target : targetsToAttack) {
        // This test precedes the one for death, so an entry that may not be attacked now stays
        // listed and is judged again in the next search.
        if (target && !MayAttack(*target, rank)) continue;
        if (!target || target->Dead) {
            Forget(target);
            continue;
        }
        if (!target->IsLive()) ReplaceAbsentTarget(*target, rank);
        const float range = SquaredRangeTo(*target);
        // Squares order the same way as distances (3 and 4 metres compare as 9 and 16), which
        // saves the roots. On a tie the earlier entry wins.
        if (range < nearest.SquaredRange) nearest = {target, range};
    }
    return nearest;
}

/// The target has left its body, for a vehicle or a ragdoll.
void SmartHumanoidController::ReplaceAbsentTarget(HitEntity& target, Rank rank) {
    const PlayerManager& players = *PlayerManager::Instance();
    // A personal target is followed into the player's ragdoll as well. The sight ranks follow the
    // player only on foot or as a driver, and the replacement enters the list of the same rank.
    if (rank == Rank::Personal) {
        if (IsPlayerOnFootOrDriving(target) || IsPlayersRagdoll(target)) AddPersonalTarget(players.PlayerAsTarget());
    } else if (IsPlayerOnFootOrDriving(target)) {
        AddTarget(players.PlayerAsTarget(), rank == Rank::Secondary);
    }
    // The player's own entry survives while he is getting in or out of a vehicle.
    if (!Ref(target).Is<Player>() || !players.IsGettingInOrOut()) Forget(target);
}

SmartHumanoidController::Choice SmartHumanoidController::VehicleInsteadOfDriver(Choice choice) const {
    const Ref<DriverStatus> driver = choice.Target.As<DriverStatus>();
    // An empty choice has no driver either, so it passes through unchanged.
    if (!driver) return choice;
    const bool outOfReach =
        driver->InArmoredVehicle() || WeaponController->CurrentArchetype() == WeaponArchetype::Melee;
    const Ref<DrivableVehicle> vehicle = driver->Object().GetInParents<DrivableVehicle>();
    if (!outOfReach || !vehicle) return choice;

    const Ref<VehicleStatus> hull = vehicle->GetVehicleStatus();
    // Taking the smaller range means the swap never makes the target count as farther: a driver at
    // 9 with a hull at 4 gives 4.
    return {hull, std::min(choice.SquaredRange, SquaredRangeTo(*hull))};
}

float SmartHumanoidController::SquaredRangeTo(const HitEntity& target) const {
    const Vec3 from = rootTransform->Position();
    // Measuring to the nearest point of the bounds makes a long vehicle count by its near side and
    // not by its centre.
    const Ref<Collider> bulk = target.MainCollider;
    return LengthSquared((bulk ? bulk->WorldBounds().ClosestPoint(from) : target.Object().Position()) - from);
}

bool SmartHumanoidController::TargetInSightLine(HitEntity& target) const {
    const Ref<HitEntity> kind = target;
    LayerMask cover = AnimationController->GroundLayerMask;
    // A vehicle would otherwise block the line to itself or to its driver. The price is that other
    // objects on this layer give no cover either.
    if (kind.Is<VehicleStatus>() || kind.Is<DriverStatus>()) cover = cover & ~LayerMask::Named({"BigDynamic"});
    if (kind.Is<RagdollDamageReciever>()) cover = cover & ~LayerMask::Named({"SmallDynamic"});
    return !Physics::Linecast(AimPointOf(*currentStatus), AimPointOf(target), {cover, Triggers::Ignore});
}

Vec3 SmartHumanoidController::ProjectionOnGround(const HitEntity& target) const {
    const auto probe = [&](LayerMask layers) {
        // The ray starts above the target's position, so that a floor level with its feet is still
        // below the start.
        return Physics::Raycast(target.Object().Position() + Axis::Up, Axis::Down, Infinity,
                                {layers, Triggers::Ignore});
    };
    const std::optional<RayHit> roof = probe(LayerMask::Named({"BigDynamic"}));
    // For a target on or in a vehicle, the result is the point of the vehicle's collider nearest
    // to the NPC. Other objects on this layer are passed over in favour of the ground probe.
    if (roof && roof->Object().Get<VehicleStatus>()) return roof->Collider->ClosestPoint(rootTransform->Position());

    const std::optional<RayHit> ground =
        probe(PlayerManager::Instance()->DefaulAnimationController->ObstaclesLayerMask);
    return ground ? ground->Point : target.Object().Position();
}

}
