#pragma once

#include "game/Game.h"

namespace Game {

/// Poses a rider's arms and torso from how far a handlebar is turned about its local Z axis: each bone blends from
/// its straight pose toward its left or right one. Content sets the handlebar's straight angle so that its range never
/// crosses 0/360, since the angle is read in 0..360.
class MotorcicleHandsPositionController : public Component {
public:
    struct BoneState {
        Vec3 rotation{};  ///< Local Euler degrees.
        Quat _QRotation{};
        bool rotInit = false;

        /// Made from `rotation` at the first call and kept: a later change of `rotation` is not seen.
        Quat QRotation();
    };

    struct BoneHandler {
        Ref<SceneObject> bone;
        BoneState TurnLeftState, MiddleState, TurnRightState;
        BoneState curState;  ///< The turned pose of the last blend.

        /// `t` is -1 at full left, 0 straight and 1 at full right.
        void Lerp(float t);
    };

    struct Arm {
        BoneHandler Upperarm, Forearm;
        void Lerp(float t);
    };

    /// The torso has one turned pose for both ways. A rest pose of exactly zero leaves that bone alone.
    struct Spine {
        Ref<SceneObject> spineTransform;
        Vec3 maxSpinePosition{}, zeroSpinePosition{};
        Ref<SceneObject> chestTransform;
        Vec3 maxChestPosition{}, zeroChestPosition{};
    };

    Game::MotorcicleHandsPositionController::Spine spine;
    Arm LeftArm, RightArm;
    Ref<SceneObject> SteeringWheel;
    float MaxSteeringAngle = 0;   ///< Degrees of the handlebar that count as full lock; not zero.
    float ZeroSteeringAngle = 0;  ///< Its local Z angle when straight, in 0..360.

    // For setting up a rider: record the present pose, or show a recorded one.
    void SetArms(Ref<SceneObject> lUpperArm, Ref<SceneObject> lForeArm, Ref<SceneObject> rUpperArm,
                 Ref<SceneObject> rForeArm);
    void SetMiddlePosition();
    void SetRightPosition();
    void SetLeftPosition();
    void SetCharacterMiddlePosition();
    void SetCharacterRightPosition();
    void SetCharacterLeftPosition();

protected:
    void OnFrame() override;

private:
    using StateOf = BoneState BoneHandler::*;
    void Record(StateOf state);
    void Show(StateOf state);
};

}
