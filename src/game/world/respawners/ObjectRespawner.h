#pragma once

#include "game/Game.h"

namespace Game {

class HitEntity;

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem };

/// Keeps one pooled object alive at its place. It spawns only when it is switched on, as its sector comes to life.
class ObjectRespawner : public Component {
public:
    Template ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60;  ///< Seconds from a real loss until the next spawn is due.

protected:
    void OnActivated() override { Spawn(); }

    void Spawn();

    Ref<SceneObject> controlledObject;
    float lostControllTime = -Infinity;

private:
    void OnObjectReturned(SceneObject&);

    Ref<HitEntity> entity;
};

/// A respawner whose template other code may change.
class ControlableObjectRespawner : public ObjectRespawner {
public:
    /// The type None keeps the present type.
    void SetNewObject(const Template& newObject, RespawnedObjectType newObjectType, bool instantReturn);
    Ref<SceneObject> GetControlledObject() const { return controlledObject; }
};

}
