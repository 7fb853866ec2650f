/*
 * Defines the one skeleton that all humanoids share, as a table of bones with their parents and
 * rest positions. The scene objects, the avatar and the inverse bind poses are all derived from
 * this table in its order, so a bone has the same index in each.
 */
#include "content/characters/Skeleton.h"

#include "engine/animation/Avatar.h"

namespace Content {
namespace {

// Rows must stand in the order of the Bone enumerators, as SpecOf indexes by them, and a parent
// must come before its children, as AddSkeleton looks it up among the bones already made.
// Positions are in the model's space.
constexpr std::array<BoneSpec, BoneCount> Specs{{
    {"metarig", Bone::Root, {0, 0, 0}},
    {"hips", Bone::Root, {0, 1, 0}},
    {"spine", Bone::Hips, {0, 1.1f, 0}},
    {"chest", Bone::Spine, {0, 1.27f, 0}},
    {"neck", Bone::Chest, {0, 1.54f, 0}},
    {"head", Bone::Neck, {0, 1.62f, 0}},
    {"upper_arm.L", Bone::Chest, {-0.21f, 1.47f, 0}},
    {"upper_arm.R", Bone::Chest, {0.21f, 1.47f, 0}},
    {"forearm.L", Bone::LeftUpperArm, {-0.21f, 1.18f, 0}},
    {"forearm.R", Bone::RightUpperArm, {0.21f, 1.18f, 0}},
    {"hand.L", Bone::LeftForearm, {-0.21f, 0.91f, 0}},
    {"hand.R", Bone::RightForearm, {0.21f, 0.91f, 0}},
    {"thigh.L", Bone::Hips, {-0.09f, 0.96f, 0}},
    {"thigh.R", Bone::Hips, {0.09f, 0.96f, 0}},
    {"shin.L", Bone::LeftThigh, {-0.09f, 0.52f, 0}},
    {"shin.R", Bone::RightThigh, {0.09f, 0.52f, 0}},
    {"foot.L", Bone::LeftShin, {-0.09f, 0.09f, 0}},
    {"foot.R", Bone::RightShin, {0.09f, 0.09f, 0}},
    {"toe.L", Bone::LeftFoot, {-0.09f, 0.02f, 0.13f}},
    {"toe.R", Bone::RightFoot, {0.09f, 0.02f, 0.13f}},
}};

AvatarPtr MakeAvatar() {
    using enum Bone;
    // The order must match that of the avatar's Roles, which are filled by position. Root has no
    // role.
    constexpr Bone ByRole[] = {Hips,     Spine,         Chest,        Neck,      Head,      LeftUpperArm, LeftForearm,
                               LeftHand, RightUpperArm, RightForearm, RightHand, LeftThigh, LeftShin,     LeftFoot,
                               LeftToe,  RightThigh,    RightShin,    RightFoot, RightToe};
    auto avatar = std::make_shared<Avatar>();
    for (const BoneSpec& spec : Specs) {
        // The first joint is the root, whose row names itself as parent, so it gets -1 instead.
        avatar->Joints.push_back({std::string(spec.Name), avatar->Joints.empty() ? -1 : Index(spec.Parent)});
    }
    for (size_t role = 0; role < avatar->Roles.size(); ++role) avatar->Roles[role] = SpecOf(ByRole[role]).Name;
    return avatar;
}

}

const BoneSpec& SpecOf(Bone bone) {
    return Specs[Index(bone)];
}

Vec3 RestOffset(Bone bone) {
    // For the left forearm this is 1.18 - 1.47 = -0.29 in y. The root is its own parent and gives
    // zero.
    return RestPosition(bone) - RestPosition(SpecOf(bone).Parent);
}

Pose GripInHand() {
    return {{0, -0.07f, 0}, Euler(90, 0, 0)};
}

AvatarPtr HumanoidAvatar() {
    static const AvatarPtr avatar = MakeAvatar();
    return avatar;
}

std::vector<Mat4> InverseBindPoses() {
    std::vector<Mat4> poses;
    // Bones have no rotation at rest, so moving by the negated position is the full inverse: (0,
    // -1, 0) for the hips.
    for (const BoneSpec& spec : Specs) poses.push_back(Pose{-spec.Position}.Matrix());
    return poses;
}

Skeleton AddSkeleton(SceneObject& model) {
    Skeleton skeleton;
    for (int index = 0; index < BoneCount; ++index) {
        const Bone bone = static_cast<Bone>(index);
        SceneObject* parent = bone == Bone::Root ? &model : &skeleton[SpecOf(bone).Parent];
        // Each arm hangs from a still shoulder at the chest's origin, so that the hands are found by the same paths on
        // every humanoid ("metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R").
        if (bone == Bone::LeftUpperArm) parent = &parent->AddChild("shoulder.L");
        if (bone == Bone::RightUpperArm) parent = &parent->AddChild("shoulder.R");
        // The shoulders are not in the table and take no index. As they add no offset, the arm's
        // offset from the chest still holds.
        skeleton.Bones[index] = parent->AddChild(std::string(SpecOf(bone).Name), RestOffset(bone));
    }
    return skeleton;
}

}
