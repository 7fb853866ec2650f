#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/animation/AnimationAssets.h"

// The one skeleton of every humanoid. At rest it stands on the origin, 1.87 m tall, facing +z with its arms hanging,
// and no bone is turned. Larger and smaller people scale their model.
namespace Content {

/// Parents come first, and each left limb directly before its twin.
enum class Bone {
    Root,
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    RightUpperArm,
    LeftForearm,
    RightForearm,
    LeftHand,
    RightHand,
    LeftThigh,
    RightThigh,
    LeftShin,
    RightShin,
    LeftFoot,
    RightFoot,
    LeftToe,
    RightToe,
};

inline constexpr int BoneCount = 20;

enum class Side { Left, Right };

inline constexpr std::array BothSides{Side::Left, Side::Right};

constexpr int Index(Bone bone) {
    return static_cast<int>(bone);
}
/// The sign of x on that side.
constexpr float Outward(Side side) {
    return side == Side::Left ? -1 : 1;
}
constexpr Side Opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}
/// `OnSide(Bone::LeftHand, Side::Right)` is the right hand.
constexpr Bone OnSide(Bone leftBone, Side side) {
    return static_cast<Bone>(Index(leftBone) + static_cast<int>(side));
}

struct BoneSpec {
    std::string_view Name;
    Bone Parent;
    Vec3 Position;  ///< At rest, in the model's space.
};

const BoneSpec& SpecOf(Bone bone);
inline Vec3 RestPosition(Bone bone) {
    return SpecOf(bone).Position;
}
/// From its parent.
Vec3 RestOffset(Bone bone);

/// Where a held thing sits in a hand. Guns point along its +z with +y up; blades and bats run along its +y.
Pose GripInHand();

AvatarPtr HumanoidAvatar();
std::vector<Mat4> InverseBindPoses();

/// The bones of one instance.
struct Skeleton {
    std::array<Ref<SceneObject>, BoneCount> Bones;

    SceneObject& operator[](Bone bone) const { return *Bones[Index(bone)]; }
};

/// Adds "metarig" and its bones, at rest.
Skeleton AddSkeleton(SceneObject& model);

}
