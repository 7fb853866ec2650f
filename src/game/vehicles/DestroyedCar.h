#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// A wreck that throws off its wheels, and gathers them again before it goes back to its pool.
class DestroyedCar : public Component {
public:
    std::vector<Ref<RigidBody>> LeftWheels;
    std::vector<Ref<RigidBody>> RightWheels;
    float WheelPushStrength = 10;  ///< Newtons, for one step.

    void Init();
    void DeInitWithDelay(float delay) { Start(DeInitAfter(delay)); }

private:
    struct StartedTranform {
        Ref<SceneObject> Object;
        Vec3 LocalPosition;
        Quat LocalRotation;
    };

    void ThrowOff(const std::vector<Ref<RigidBody>>& wheels, Vec3 direction, bool remember);
    Routine DeInitAfter(float delay);
    void GatherWheels(SceneObject&);

    std::vector<StartedTranform> startedTranforms;
};

}
