#pragma once

#include "engine/audio/AudioClip.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/mech/MechInputs.h"

namespace Game {

class DrivableMech;
class InputManager;
class MechAnimationController;

/// Drives a mech while the player is in it. It applies no forces: it feeds the stick and the buttons to the mech's
/// animator, whose root motion walks the body, and plays the walking and standing loops.
class MechController : public VehicleController {
public:
    static constexpr const char* LaserShootStateName = "Fire";
    static constexpr const char* TurnLeftButtonName = "TurnLeft";
    static constexpr const char* TurnRightButtonName = "TurnRight";

    LayerMask GroundMask;  ///< Of a spider's surface ray.
    AudioClipPtr FootStepsClip;
    AudioClipPtr IdleClip;
    AudioClipPtr StadUp;   ///< When boarded.
    AudioClipPtr SitDown;  ///< When left.
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;
    float timerForSpecialSound = 0;  ///< Seconds during which a turn sound plays and the footsteps wait.

    MechController() { VehicleType = Game::VehicleType::Mech; }

    void Init(Game::DrivableVehicle& drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;

    const MechInputs& Inputs() const { return inputs; }

    static float NormalizeValue(float value, float minNewRange, float maxNewRange, float minOldRange,
                                float maxOldRange) {
        return (maxNewRange - minNewRange) * (value - minOldRange) / (maxOldRange - minOldRange) + minNewRange;
    }

protected:
    void OnPhysicsStep() override;
    virtual void Footsteps();
    /// Plays a clip on the engine source at its own pitch, and holds the footsteps back for its length.
    void PlaySpecialSound(const AudioClipPtr& clip);

    Ref<DrivableMech> drivableMech;
    Ref<MechAnimationController> animationController;
    Ref<InputManager> inputManager;
    MechInputs inputs;

private:
    void ReadInputs();
    void Schedule(const AudioClipPtr& clip, float pitch) const;
};

/// A biped: quick turns of 90 degrees to either side and a turn-around, each with its sound.
class MechBigfootController : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;  ///< Forward input at or below which the turn-back sounds.

    AudioClipPtr toSideRotation;
    AudioClipPtr toBackRotation;

    void Init(Game::DrivableVehicle& drivableVehicle) override;

protected:
    void Footsteps() override;
};

/// A spider: its body eases onto the slope below it, and its upper part turns with the view.
class MechSpiderController : public MechController {
public:
    static constexpr float RayDistance = 2;  ///< Metres of the surface ray.
    static constexpr float CameraOffset =
        -100;  ///< Along the camera's forward axis, to the point the upper part faces.
    static constexpr float SurfaceEaseRate = 5;  ///< Share of the way to the slope's rotation, per second.

    void Init(Game::DrivableVehicle& drivableVehicle) override;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void CastSurfaceRay();

    Ref<SceneObject> cameraTransform;
    Quat targetRotation{};
};

}
