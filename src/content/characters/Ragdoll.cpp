/*
 * Turns a built humanoid into a ragdoll by adding colliders, bodies and joints to its bones. The
 * trunk comes first and the limbs after it, each from the top down, because a new joint connects
 * to the nearest body that already exists above it. Girths come from the look, but masses are
 * fixed: 35 kg for the trunk and 17.5 kg for each side's limbs.
 */
#include "content/characters/Ragdoll.h"

#include "content/scenes/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace Content {
namespace {

constexpr float AngularDrag = 1.2f;
constexpr float MaxAngularSpeed = 20;  // Radians per second.
constexpr float JointFriction = 2;     // Newton metres.

constexpr float MaxKneeBend = 80;  // Degrees. Short of upright, so that the shins of a prone body fall flat.

RigidBody& AddBody(SceneObject& bone, float mass) {
    auto& body = bone.Add<RigidBody>(mass);
    body.AngularDrag = AngularDrag;
    body.MaxAngularSpeed = MaxAngularSpeed;
    return body;
}

/// Adds a body to a bone, and ties it to the nearest body above.
template <class JointType>
JointType& AddJointed(SceneObject& bone, float mass) {
    AddBody(bone, mass);
    auto& joint = bone.Add<JointType>();
    joint.Friction = JointFriction;
    // The search starts at the parent because the bone itself has just been given a body. Bones
    // without one are passed over, so the head finds the chest beyond the neck.
    joint.Connect(*bone.Parent()->GetInParents<RigidBody>());
    return joint;
}

void AddBall(SceneObject& bone, float mass, AngleRange bend, AngleRange spread, float twist) {
    auto& joint = AddJointed<RagdollJoint>(bone, mass);
    joint.Bend = bend;
    joint.Spread = spread;
    joint.Twist = {-twist, twist};
}

/// Hangs down from the bone's origin.
SceneObject& WithLimbShape(SceneObject& bone, float radius, float length) {
    bone.Add<CapsuleCollider>(radius, length, Vec3{0, -length / 2, 0});
    return bone;
}

/// A limb spreads about -z, so outwards is negative on the right.
AngleRange Spread(Side side, float inwards, float outwards) {
    // Spread(side, 15, 75) gives {-75, 15} on the right and {-15, 75} on the left.
    return side == Side::Right ? AngleRange{-outwards, inwards} : AngleRange{-inwards, outwards};
}

void AddTrunk(const Skeleton& bones, const Physique& build) {
    bones[Bone::Hips].Add<BoxCollider>(Vec3{0.32f * build.Hips, 0.3f, 0.22f * build.Waist}, Vec3{0, 0.03f, 0});
    AddBody(bones[Bone::Hips], 15);
    bones[Bone::Chest].Add<BoxCollider>(Vec3{0.34f, 0.34f, 0.23f} * Vec3{build.Chest, 1, build.Chest},
                                        Vec3{0, 0.09f, 0});
    AddBall(bones[Bone::Chest], 15, {-20, 45}, {-20, 20}, 30);
    bones[Bone::Head].Add<SphereCollider>(0.125f, Vec3{0, 0.115f, 0});
    AddBall(bones[Bone::Head], 5, {-35, 40}, {-25, 25}, 55);
}

void AddLimbs(const Skeleton& bones, const Physique& build, Side side) {
    const auto limb = [&](Bone leftBone, float radius, float length) -> SceneObject& {
        return WithLimbShape(bones[OnSide(leftBone, side)], radius, length);
    };
    AddBall(limb(Bone::LeftUpperArm, 0.06f * build.Arms, 0.3f), 3, {-150, 60}, Spread(side, 15, 75), 50);
    // Elbows and knees fold in opposite directions, hence the negative range here and the positive
    // one for the shin.
    AddJointed<HingeJoint>(limb(Bone::LeftForearm, 0.05f * build.Arms, 0.38f), 2.5f).SetLimits({-135, 0});
    AddBall(limb(Bone::LeftThigh, 0.085f * build.Legs, 0.45f), 7, {-100, 25}, Spread(side, 4, 45), 25);
    AddJointed<HingeJoint>(limb(Bone::LeftShin, 0.07f * build.Legs, 0.51f), 5).SetLimits({0, MaxKneeBend});
}

}

Humanoid BuildRagdoll(SceneObject& root, const Look& look, Dress dress) {
    const Humanoid body = BuildHumanoid(root, look, dress);
    AddTrunk(body.Bones, look.Build);
    for (const Side side : BothSides) AddLimbs(body.Bones, look.Build, side);
    root.Add<Animator>(nullptr, HumanoidAvatar());
    if (dress == Dress::Changeable) AddStuffHelper(root, body);
    // Comes last, so that the layer also reaches the objects added for the equipment points.
    root.SetLayerRecursively(Layer::SmallDynamic);
    return body;
}

Template RagdollTemplate(const Look& look, Dress dress) {
    // The key includes the dress, since the two kinds differ in structure. The look is captured by
    // value, so the builder does not depend on the caller's object.
    return Template::Shared(look.Name + EnumName(dress) + "Ragdoll",
                            [look, dress](SceneObject& root) { BuildRagdoll(root, look, dress); });
}

}
