/*
 * Swaps a seated puppet for a real NPC from the pool. InitOutOfVehicle runs an animated exit as a
 * coroutine: the NPC rides at a door until the animation is over, then Release frees it.
 * DropRagdoll does the whole swap in one call. Both get the NPC from TakeNpc and finish with
 * Leave, which empties the seat and returns the puppet. During an animated exit initedStatusNpc
 * marks the NPC as still riding, and EndRide clears it.
 */
#include "engine/physics/Physics.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/Utils.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

using Door = DrivableVehicle::VehiclePointsContainer::Door;

constexpr float CorpseFallAnimationLength = 1.7f;
constexpr float DropForce = 20000;     ///< Newtons, for one physics step.
constexpr float FloatingDepth = 1.6f;  ///< Of a body's feet below the surface.

/// A passenger rides inside the vehicle without pushing against it.
void SetRiding(BaseNPC& npc, bool riding) {
    // Trigger colliders push nothing and a kinematic body ignores forces, so the NPC moves with
    // its parent. Passing false undoes both.
    for (const Ref<Collider>& collider : npc.SpecificNpcLinks->ModelColliders) collider->SetTrigger(riding);
    npc.NPCRigidbody->SetKinematic(riding);
}

void Throw(HumanoidStatusNPC& status, bool canWakeUp, Vec3 direction) {
    status.ReplaceOnRagdoll(canWakeUp);
    // The push needs the ragdoll, so it follows the replacement. A zero direction, as for a corpse
    // after an animated exit, adds no force and the body just drops.
    if (const Ref<SceneObject> hips = status.GetRagdollHips()) hips->Get<RigidBody>()->AddForce(direction * DropForce);
    // Nobody will come back for an NPC that has left a corpse.
    if (!canWakeUp) PoolManager::Instance()->ReturnToPool(status);
}

void TurnAgainst(BaseNPC& npc, HitEntity& disturber) {
    npc.StatusNpc->OnStatusAlarm(disturber);
    if (const Ref<SmartHumanoidController> brain = npc.Brain()) brain->AddPersonalTarget(disturber);
}

}

// Needs the puppet's model, whose place the NPC takes, so it must run before ReturnModel.
BaseNPC& DummyDriver::TakeNpc() {
    PoolManager& pool = *PoolManager::Instance();
    BaseNPC& npc =
        *pool.GetFromPool(DriverNPC, initedDriverModel->Position(), initedDriverModel->Rotation()).Get<BaseNPC>();
    npc.WaterSensor->Reset();
    npc.QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    // A corpse takes no pedestrian slot, and so registers no handler to free one.
    if (DriverDead) return npc;

    // Wounds carry over: a driver shot down to 30 health gets out with 30. Without a hit box the
    // NPC keeps its own health.
    if (driverStatusGO) npc.StatusNpc->Health.Current = DriverStatus->Health.Current;
    TrafficManager& traffic = *TrafficManager::Instance();
    traffic.TakePedestrianSlot(npc);
    pool.AddBeforeReturnEvent(npc, {&traffic, [&traffic](SceneObject&) { traffic.FreePedestrianSlot(); }});
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    if (IsSeated()) getOut = Start(InitOutOfVehicleEnumerator(force, disturber, isReplaceOnRagdoll));
}

Routine DummyDriver::InitOutOfVehicleEnumerator(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    // Cleared before the first wait, so IsSeated fails at once and a second exit cannot start
    // while this one runs.
    driverOnVehicle = false;
    if (!localDrivableVehicle->CurrentDriver) localDrivableVehicle->ResetDriver();

    const Ref<BaseNPC> npc = TakeNpc();
    initedStatusNpc = npc->StatusNpc.As<HumanoidStatusNPC>();
    riderBrain = npc->Rouse();
    SetRiding(*npc, true);
    npc->Object().SetParent(Object().Parent());
    // Force is tested first, so a corpse that is dragged out also uses the DraggedOut door.
    const SceneObject& door = localDrivableVehicle->VehiclePoints.At(force        ? Door::DraggedOut
                                                                     : DriverDead ? Door::Corpse
                                                                                  : Door::Main);
    npc->Object().SetPositionAndRotation(door.Position(), door.Rotation());
    riderBrain->AnimationController->StartInCar(localDrivableVehicle->GetVehicleType(), force, DriverDead);

    // The NPC may be killed, or the vehicle removed, before it is out.
    const auto cutShort = [this, npc](SceneObject&) {
        // The handler outlives the exit. Once EndRide has emptied initedStatusNpc, a later return
        // of this NPC must not touch a puppet that may be in use elsewhere.
        if (initedStatusNpc != npc->StatusNpc) return;
        getOut.Stop();
        EndRide();
        Leave();
    };
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {this, cutShort});
    co_await EndOfFrame();

    riderBrain->WeaponController->HideWeapon();
    riderBrain->Object().SetActive(false);
    // The NPC already has its place and health from the model and the hit box, so both can go now.
    ReturnModel();
    const float forcedOut = localDrivableVehicle->VehicleSpecificPrefab->forceGetOutAnimationLength;
    // Death outranks force here: a corpse takes 1.7 seconds even when dragged, a living driver the
    // interior's own time when dragged and 2.8 by default otherwise.
    co_await Seconds(DriverDead ? CorpseFallAnimationLength : force ? forcedOut : getOutAnimationLength);

    Release(disturber, force, isReplaceOnRagdoll);
    // Must fire before Leave, because DeInitDriver clears the event's listeners.
    DummyExitEvent();
    Leave();
}

void DummyDriver::EndRide() {
    BaseNPC& npc = *std::exchange(initedStatusNpc, nullptr)->BaseNPC;
    riderBrain->Object().SetActive(true);
    riderBrain->WeaponController->ShowWeapon();
    npc.Object().SetParent(nullptr);
    SetRiding(npc, false);
}

void DummyDriver::Release(Ref<HitEntity> disturber, bool force, bool isReplaceOnRagdoll) {
    HumanoidStatusNPC& status = *initedStatusNpc;
    // The reference above is taken first because this empties initedStatusNpc. It must be empty
    // before Throw returns a corpse to the pool, or cutShort would take that for an interrupted
    // exit and leave twice.
    EndRide();
    if (disturber && force && disturber->Faction == Faction::Player) FactionsManager::Instance()->CommitedACrime();
    if (DriverDead) return Throw(status, false, {});
    riderBrain->InitBackToDummyLogic();
    if (disturber) TurnAgainst(*status.BaseNPC, *disturber);
    if (isReplaceOnRagdoll) return Throw(status, true, -Object().Forward());
    status.Object().SetForward(Flat(status.Object().Forward()));
}

void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!IsSeated()) return;
    BaseNPC& npc = TakeNpc();
    // The root's own pose is kept aside and put back, so the bones take the seated pose while the
    // root stays in its place on the NPC.
    const Pose standing = npc.RootModel->LocalPose();
    Utils::CopyTransforms(*localDrivableVehicle->VehicleSpecificPrefab->Skeleton, *npc.RootModel);
    npc.RootModel->SetLocalPose(standing);

    if (disturber) {
        npc.Rouse();
        TurnAgainst(npc, *disturber);
    }
    if (disturber && disturber->Faction == Faction::Player) {
        FactionsManager& factions = *FactionsManager::Instance();
        canWakeUp ? factions.PlayerAttackHuman(*DriverStatus) : factions.CommitedACrime();
    }
    HumanoidStatusNPC& status = *npc.StatusNpc.As<HumanoidStatusNPC>();
    status.IsInWater = isOnWater;
    // With the surface at 10 the body is given 8.4.
    status.LastWaterHeight = waterHight - FloatingDepth;
    // A dead driver never wakes, whatever the caller asked for, and so goes back to the pool
    // inside Throw.
    Throw(status, canWakeUp && !DriverDead, direction);
    // Also ends IsSeated, since the model is given up on the way.
    Leave();
}

}
