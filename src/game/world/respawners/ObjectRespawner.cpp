/*
 * Places one pooled object at the respawner and watches for its return to the pool. Spawn takes
 * the object and hooks a before-return event; that event calls Release, which frees the slot and,
 * if the object was killed or picked up, starts the wait. Nothing here respawns by timer: the wait
 * is tested when Spawn is next called, normally on activation. One variant lets other code swap
 * the prefab, and the boss variant replaces the spawn on activation with a poll of the active
 * quests.
 */
#include "game/world/respawners/ObjectRespawner.h"

#include "game/characters/damage/EntityManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/pickups/CollectionPickUpsManager.h"
#include "game/progression/pickups/PickUps.h"

namespace Game {

void ObjectRespawner::Prepare() {
    // Reached from both OnCreated and Spawn; the flag lets the set-up run once, as a second run
    // would destroy another child and wipe a wait in progress.
    if (std::exchange(awaked, true)) return;
    // A first child only shows the designer where the respawner is.
    if (Object().ChildCount() > 0) Object().Child(0).DestroyNow();
    // Makes the first spawn due at once; from 0, a RespawnTime of 60 would hold it back until the
    // clock reached 60.
    lostControllTime = -Infinity;
    if (!ObjectPrefab || !ObjectPrefab.Prototype().Get<CollectionPickup>()) return;
    SetCollectionRespawner();
    if (DebugVal) Log::Info("isTaken = {}", isTaken);
}

void ObjectRespawner::Spawn() {
    Prepare();
    const bool collectible = ObjectType == RespawnedObjectType::CollectionItem;
    // An object still out is kept, so activating the respawner again does not take a second one.
    if (ObjectPrefab && !controlledObject && Time::Now() >= lostControllTime + RespawnTime) {
        if (collectible && isTaken) return;
        TakeObject();
    }
    // Beside the respawner, so that it outlasts the respawner's switching off.
    if (controlledObject) controlledObject->SetParent(Object().Parent());
    // Also reported when nothing is out, in which case the object passed is null.
    if (collectible) CollectionPickUpsManager::Instance()->OnPickupCreate(*this, controlledObject);

    if (!DebugVal) return;
    Log::Info("controlledObject = {}", controlledObject ? controlledObject->Name : "");
    Log::Info("respawner = {}", Object().Name);
}

void ObjectRespawner::TakeObject() {
    PoolManager& pool = *PoolManager::Instance();
    SceneObject& object = pool.GetFromPool(ObjectPrefab, Object().Position(), Object().Rotation());
    controlledObject = object;

    if (ObjectType == RespawnedObjectType::Entity) {
        SetUpNpc(object);
        // The entity is looked up now and held by the event, ready for the question whether it was
        // killed.
        pool.AddBeforeReturnEvent(object, {this, [this, entity = object.GetInChildren<HitEntity>()](SceneObject&) {
                                               Release(EntityManager::Instance()->EntityWasKilled(entity));
                                           }});
    } else {
        pool.AddBeforeReturnEvent(object,
                                  {this, [this](SceneObject& returned) {
                                       Release(PickUpManager::Instance()->PickupWasTaked(returned.Get<PickUp>()));
                                   }});
    }
}

void ObjectRespawner::SetUpNpc(SceneObject& object) const {
    using enum BaseNPC::NPCControllerType;
    const Ref<BaseNPC> npc = object.Get<BaseNPC>();
    if (!npc) return;
    npc->QuietControllerType = Simple;
    // A guard starts on the Smart controller and the others on Simple, which is also set as the
    // quiet controller for both.
    npc->ChangeController(SpawnGuardNpc ? Smart : Simple);

    const Ref<SmartHumanoidController> brain = npc->Brain();
    if (!brain) return;
    if (!SpawnGuardNpc) brain->InitBackToDummyLogic();
    brain->IsManiac = SpawnManiacNpc || SpawnGuardNpc;
}

void ObjectRespawner::Release(bool lostForGood) {
    // Killed at 100 with a RespawnTime of 60, it is not replaced by a Spawn at 130, but is by one
    // at 160 or later. An object that merely went back to the pool leaves the old time, so no new
    // wait begins.
    if (lostForGood) lostControllTime = Time::Now();
    controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(const Template& newObject, RespawnedObjectType newObjectType,
                                              bool instantReturn) {
    if (!newObject) return;
    if (controlledObject && instantReturn) PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = newObject;
    if (newObjectType != RespawnedObjectType::None) ObjectType = newObjectType;
    // After the return above, so that a wait started by the old object's release is wiped as well.
    lostControllTime = -Infinity;
    // A respawner that is switched off spawns the new object when it is next activated.
    if (IsLive()) Spawn();
}

void ObjectBossRespawner::OnActivated() {
    constexpr float PollPeriod = 1;
    // Without this, a second activation would add another poll to one still running.
    CancelCalls(&ObjectBossRespawner::CheckTheTask);
    Every(0, PollPeriod, &ObjectBossRespawner::CheckTheTask);
}

void ObjectBossRespawner::CheckTheTask() {
    const Ref<HumanoidStatusNPC> status = ObjectPrefab.Prototype().Get<HumanoidStatusNPC>();
    if (!status || status->Faction != Faction::Boss) return;

    std::string reached;
    for (const Ref<Qwest>& quest : GameEventManager::Instance()->ActiveQwests) {
        const Ref<BaseTask> task = quest->GetCurrentTask();
        if (quest->Name != QuestName || !task || task->TaskText != TaskName) continue;
        reached = task->TaskText;
        Log::Info("{}", reached);
    }
    // With no matching quest, `reached` is still empty, so this passes only for an empty TaskName.
    if (reached != TaskName) return;
    // The poll ends with the first success and starts again only on the next activation.
    CancelCalls(&ObjectBossRespawner::CheckTheTask);
    Spawn();
}

}
