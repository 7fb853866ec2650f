#pragma once

#include "game/Game.h"

namespace Game {

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem };

/// Keeps one pooled object out at its place. It spawns only when it is switched on, which its sector does, and not
/// within `RespawnTime` of the last one being taken or killed.
class ObjectRespawner : public Component {
public:
    Template ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60;       ///< Seconds.
    bool SpawnGuardNpc = false;   ///< Stays alert for good, and attacks neutrals too.
    bool SpawnManiacNpc = false;  ///< Attacks neutrals too, if it is spawned alert.
    bool isTaken = false;         ///< Its collectible has been found.
    bool DebugVal = false;

    void SetIsTaken(bool value) { isTaken = value; }
    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }

protected:
    void OnCreated() override { Prepare(); }
    void OnActivated() override { Spawn(); }
    void Spawn();

    Ref<SceneObject> controlledObject;
    float lostControllTime = 0;

private:
    void Prepare();
    void TakeObject();
    void SetUpNpc(SceneObject& object) const;
    void Release(bool lostForGood);

    bool awaked = false;
};

/// A respawner whose object other code may swap.
class ControlableObjectRespawner : public ObjectRespawner {
public:
    /// The new object is due at once, but waits for the old one to go unless `instantReturn` removes that.
    /// The type None keeps the present type.
    void SetNewObject(const Template& newObject, RespawnedObjectType newObjectType, bool instantReturn);
    Ref<SceneObject> GetControlledObject() const { return controlledObject; }
};

/// Spawns its boss when a quest has reached a task.
class ObjectBossRespawner : public ObjectRespawner {
public:
    std::string QuestName;
    std::string TaskName;  ///< The task's text. Empty, the boss waits for nothing.

protected:
    void OnActivated() override;

private:
    void CheckTheTask();
};

}
