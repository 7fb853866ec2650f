/*
 * Declares a car's detailed interior, with the animator and renderers that a door swing needs and
 * the lights and sounds that the car controller uses.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/pool/IInitable.h"
#include "game/vehicles/VehicleSpecific.h"

namespace Engine {
class Animator;
class MeshRenderer;
}

namespace Game {

class CarSpecific : public VehicleSpecific, public IInitable {
public:
    static constexpr const char* LeftDoorOpenTrigger = "LeftOpen";
    static constexpr const char* RightDoorOpenTrigger = "RightOpen";
    static constexpr const char* EnterInCarAnimatorBool = "EnterInCar";

    Ref<Animator> CarAnimator;
    float GetOutAnimationTime = 3;  ///< Seconds until a door has shut again.
    std::vector<Ref<SceneObject>> Taillights;
    std::vector<Ref<MeshRenderer>> BodyRenderers;

    // Raises the engine pitch's floor, target and ceiling together.
    float PitchOffset = 0;
    std::vector<AudioClipPtr> EngineSounds;  ///< Lowest gear first.
    // When null, the vehicle's own shift sound stays in use.
    AudioClipPtr GearShiftSound;
    AudioClipPtr BrakeSound;

    /// Does nothing without an animator.
    void SwingDoor(VehicleDoor door, bool isGettingIn) const;

    void Init() override;
    /// Shuts the doors.
    void DeInit() override;

private:
    // Found by Init; while it is null, DeInit leaves the pose alone.
    TemplateOf<CarSpecific> prefab;
};

}
