#include "game/world/respawners/ObjectRespawner.h"

#include "game/characters/damage/EntityManager.h"
#include "game/characters/damage/HitEntity.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

void ObjectRespawner::Spawn() {
    if (!controlledObject && Time::Now() >= lostControllTime + RespawnTime) {
        PoolManager& pool = *PoolManager::Instance();
        controlledObject = pool.GetFromPool(ObjectPrefab, Object().Position(), Object().Rotation());
        entity = controlledObject->GetInChildren<HitEntity>();
        pool.AddBeforeReturnEvent(controlledObject, {this, &ObjectRespawner::OnObjectReturned});
    }
    if (!controlledObject) return;
    controlledObject->SetParent(Object().Parent());
    controlledObject->SetActive(true);
}

void ObjectRespawner::OnObjectReturned(SceneObject&) {
    if (EntityManager::Instance()->EntityWasKilled(entity)) lostControllTime = Time::Now();
    controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(const Template& newObject, RespawnedObjectType newObjectType,
                                              bool instantReturn) {
    if (!newObject) return;
    if (instantReturn) PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = newObject;
    if (newObjectType != RespawnedObjectType::None) ObjectType = newObjectType;
    lostControllTime = Time::Now() - 2 * RespawnTime;
    if (IsLive()) Spawn();
}

}
