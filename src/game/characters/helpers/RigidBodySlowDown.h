#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// Keeps a loose part moving with the main body and near its parent.
class RigidBodySlowDown : public Component {
public:
    float MaxSpeed = 3;  ///< Relative to the main body.
    Ref<RigidBody> MainRigidbody;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<RigidBody> rigidbody;
    Ref<SceneObject> parrantTransform;
    float StartDistanceToParant = 0;
};

}
