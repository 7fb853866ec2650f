#pragma once

#include "game/Game.h"

namespace Game {

class InputManager;

/// A demonstration of a body moved straight by the input hub, with no motor, in the way the camera's mode suggests:
/// by the stick behind a third-person camera of either kind, or toward the tapped way point under a top-down one. Other
/// modes leave it standing. The body's own step must be off meanwhile.
class DummyPlayer : public Component {
public:
    static constexpr float StepLength = 0.1f;    ///< Metres a physics step at a full push of the stick.
    static constexpr float SprintFactor = 1.5f;  ///< Of the step, while sprinting.
    static constexpr float ArrivalDistance = 1;  ///< Metres from the way point.

    Vec3 Target() const { return target; }

protected:
    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    void FollowStick();
    void WalkToWaypoint();

    Ref<SceneObject> cameraTransform;
    Ref<InputManager> input;
    Vec3 target{};
};

}
