#pragma once

#include <array>

#include "content/characters/Skeleton.h"

namespace Content {

/// A whole-body pose, told by where the hips, hands and feet are. Poses blend in these terms, so a foot that is
/// planted in two of them stays planted between them.
///
/// Lengths are metres in the model's space and angles degrees: +x bends forward, +y turns right, +z leans left.
/// Arms ride on the chest and legs stay where they were put, so set the body first:
///
///     Stance().Body({0, 0.9f, 0}, {10, 0, 0}).Plant(Side::Left, {-0.15f, 0, 0.3f}).Hand(Side::Right, {0.1f, 1.4f,
///     0.6f})
struct Stance {
    struct ArmPose {
        Vec3 Wrist;         ///< From the shoulder, in the chest's axes.
        Vec3 Elbow;         ///< The way it points, likewise.
        Quat Grip{};        ///< Of the held thing, likewise.
        float Holding = 0;  ///< 0 leaves the hand to follow the forearm.
        float Droop = 0;    ///< Of such a hand. A slack wrist keeps a carried bat low, and clear of the head.
    };
    struct LegPose {
        Vec3 Ankle;
        Vec3 Knee;  ///< The way it points.
        Quat Foot{};
    };

    Vec3 Hips;
    Vec3 Pelvis{};
    Vec3 Torso{};  ///< On top of the pelvis.
    Vec3 Gaze{};   ///< Whatever the body does, as far as the neck allows.
    std::array<ArmPose, 2> Arms;
    std::array<LegPose, 2> Legs;
    Vec3 SupportPoint{};  ///< In the space of the right hand's grip.
    float Supporting = 0;

    /// Standing at ease.
    Stance();

    Stance& Body(Vec3 hips, Vec3 pelvis = {}, Vec3 torso = {});
    Stance& Look(Vec3 gaze);

    /// Stands the foot on `place`. A positive pitch lifts the heel and a negative one the toes.
    Stance& Plant(Side side, Vec3 place, float yaw = 0, float pitch = 0);
    /// Puts the ankle at a point in the air. `splay` turns the knee outwards.
    Stance& Foot(Side side, Vec3 ankle, Vec3 angles, float splay = 0);
    /// A free leg by its joints: forward at the hip, bent at the knee, outwards, and toes pointed.
    Stance& Leg(Side side, float swing, float bend, float spread = 3, float point = 25);
    Stance& BothLegs(float swing, float bend, float spread = 3, float point = 25);

    /// A free arm by its joints: forward at the shoulder, bent at the elbow, outwards, and the forearm turned inwards.
    Stance& Arm(Side side, float swing, float bend, float spread = 8, float twist = 10);
    Stance& BothArms(float swing, float bend, float spread = 8, float twist = 10);
    /// Puts the wrist at a point. `flare` lifts the elbow outwards.
    Stance& Hand(Side side, Vec3 wrist, float flare = 0);
    /// The right wrist at a point and the left at its mirror image.
    Stance& BothHands(Vec3 rightWrist, float flare = 0);

    /// Puts the right hand's grip at a point, the gun turned by these angles.
    Stance& Aim(Vec3 grip, Vec3 angles = {}, float flare = 0);
    /// Puts the right hand's grip at a point, the blade or bat along a direction.
    Stance& Wield(Vec3 grip, Vec3 blade, float flare = 0);
    /// Keeps the left fist on a point of what the right hand holds.
    Stance& Support(Vec3 point);

    Stance& Move(Vec3 offset);
    /// Turns the whole pose about the upright through the origin.
    Stance& Turn(float yaw);
    Stance& Mirror();

    Quat ChestRotation() const;
    Vec3 Shoulder(Side side) const;
    Vec3 HipJoint(Side side) const;

private:
    Stance& Hold(Vec3 grip, Quat rotation, float flare);
};

/// Feet that travel along the ground are lifted on the way.
Stance BlendKeys(const Stance& from, const Stance& to, float t);

/// The local rotation of every bone.
std::array<Quat, BoneCount> Solve(const Stance& stance);

void ApplyStance(const Skeleton& skeleton, const Stance& stance);

}
