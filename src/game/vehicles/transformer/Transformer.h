#pragma once

#include "game/Game.h"
#include "game/vehicles/transformer/TransformerForm.h"

namespace Engine {
class Animator;
class BoxCollider;
class RigidBody;
}

namespace Game {

class AnimationController;
class BaseNPC;
class DontGoThroughThings;
class DrivableVehicle;
class HitEntity;

/// On a robot's body, the player's or an NPC's: turns it into a pooled car and back, each way a timed animation. The
/// car shares the robot's health for as long as the robot rides in it.
class Transformer : public Component {
public:
    static constexpr float relativeSpeedForHitSmallDynamic = 7;  ///< m/s: slower bumps into people and props are quiet.
    static constexpr float relativeSpeedForStrongHit = 30;       ///< m/s.

    bool DebugLog = false;
    TransformerForm currentForm = TransformerForm::Robot;
    Ref<SceneObject> robotModel;
    Ref<SceneObject> transformationModel;  ///< Plays the change; hidden otherwise.
    bool transformating = false;
    float timeToTPose = 0.3f;            ///< Seconds from the press to the start of the robot-to-car animation.
    float timeToTransformation = 3.54f;  ///< Seconds of the animation, either way.
    TemplateOf<DrivableVehicle> carPrefab;
    Vec3 carOffset{};                         ///< Of the car from the robot, along the robot's right, up and forward.
    Ref<BoxCollider> transformationCollider;  ///< Grows with the car while the robot folds up.
    bool isPlayer = false;
    float animationDirection = 1;  ///< The clip runs from car to robot at this speed.
    LayerMask SpaceCheckMask;      ///< What leaves no room for a change.
    Ref<Animator> mainAnimator;    ///< Each is found on the body when none.
    Ref<Animator> transformAnimator;
    Ref<AnimationController> mainController;
    Ref<BaseNPC> baseNpc;
    Ref<SceneObject> car;  ///< The car form in use.

    bool Inited() const { return inited; }

    void Init(TransformerForm form);
    /// Stops a change that runs and leaves the body ready to move again as a robot.
    void DeInit();
    void Transform() { Transform(nullptr, nullptr); }
    /// One attempt to change form. `existingCar`, the car to turn back from; `target`, whom the unfolded robot fights.
    void Transform(Ref<SceneObject> existingCar, Ref<HitEntity> target);
    /// Back to the robot at once, with no animation and no test for room.
    void ResetToRobotForm();
    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;
    void Effects(const Contact& collision);

    Routine TransformToCarCorutine();
    Routine TransformToRobotCorutine(Ref<SceneObject> existingCar, Ref<HitEntity> target);

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContact(const Contact& collision) override;

private:
    /// Where the robot stands, or the car stands, relative to the other.
    Vec3 CarPlaceOffset() const;
    void PlaceBesideCar(const SceneObject& form);
    void LeaveCar();
    void ReturnCar();
    /// The car keeps health of its own from now on.
    void ReleaseCarHealth(SceneObject& form);
    void ShowTransformation(bool shown, float speed);
    void SetCurrentControllerEnabled(bool enabled);
    void EnableLookIk(bool enabled);

    Vec3 trColSize{};
    Vec3 trColCenter{};
    bool trColRemembered = false;
    Ref<HitEntity> owner;
    Ref<DontGoThroughThings> dontGoThroughThings;
    float transformationStartTime = 0;
    Ref<RigidBody> rb;
    bool inited = false;
    float hitTimer = 1;
    int bigDynamicLayer = 0;
    float transformationTryTime = 0;
    float transformationTryCD = 1;
    Task running;
};

}
