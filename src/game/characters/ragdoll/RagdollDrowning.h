#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// Floats a ragdoll by its hips. A pooled one goes back as soon as the player cannot see it.
class RagdollDrowning : public Component {
public:
    /// `hight` is where the hips come to rest.
    void Init(SceneObject& hipsBone, float hight);

protected:
    void OnDeactivated() override { isInit = false; }
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> hips;
    float waterHight = 0;
    bool isInit = false;
};

}
