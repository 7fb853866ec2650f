#pragma once

#include "game/Game.h"

namespace Game {

/// Points the arm whose upper bone it sits on at `Target`, late in every frame: two bones solved in the frame of the
/// body root turned to `OfsetRotation`, and blended in from the animated pose.
class RealFixedJoint : public Component {
public:
    static constexpr float ReachMargin = 0.1f;  ///< Metres short of the stretched arm that the solve aims for.

    Ref<SceneObject> Forearm;
    Ref<SceneObject> Hand;
    Ref<SceneObject> Target;
    Ref<SceneObject> RooTransform;  ///< Turned during the solve and turned back.
    Vec3 OfsetRotation{90, 0, 0};   ///< Degrees: the root's world angles during the solve.
    Vec3 ForearmOfsetRotation{90, 0, 0};
    Vec3 HandOfsetRotation{90, 0, 0};  ///< Degrees added to the upper arm's angles after the forearm's.
    float Transition = 0.1f;           ///< Share of the way to the solved pose each frame, 0..1.
    float elbowAngle = 0;              ///< Degrees that the arm swings about the line from shoulder to target.

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    /// Turns `bone`, which points at `tip`, so that it points at the target instead.
    void AimAtTarget(SceneObject& bone, Vec3 tip);
    /// The shoulder's bend in degrees; not a number when the target is nearer than the bones can fold.
    float BendAngle() const;

    Ref<SceneObject> armIK;
    Ref<SceneObject> armRotation;
    float upperArmLength = 0;
    float forearmLength = 0;
    float armLength = 0;
};

}
