#pragma once

#include "engine/math/Rotation.h"

namespace Engine {

class Rig;
class SceneObject;

/// Turns the spine and the head towards a point. Every weight is held within 0..1.
struct LookAtGoal {
    Vec3 Position{};
    float Weight = 0;
    float BodyWeight = 0;
    float HeadWeight = 1;
    float EyesWeight = 0;      ///< Our skeletons have no eye bones, so this has no effect.
    float ClampWeight = 0.5f;  ///< 0 leaves the turn free, 0.5 allows 90 degrees, 1 none.
};

/// Places a hand or a foot, in world space.
struct LimbGoal {
    Vec3 Position{};
    float PositionWeight = 0;
    Quat Rotation{};
    float RotationWeight = 0;
    Vec3 Hint{};  ///< Where the elbow or knee bends to.
    float HintWeight = 0;
};

/// What one frame's IK pass asks for. It starts empty in every frame.
struct IkGoals {
    LookAtGoal LookAt;
    LimbGoal LeftHand;
    LimbGoal RightHand;
    LimbGoal LeftFoot;
    LimbGoal RightFoot;
};

/// Bends the posed skeleton: first the look, then the limbs. `body` gives the forward and up axes.
void ApplyIk(const Rig& rig, const SceneObject& body, const IkGoals& goals);

}
