/*
 * Describes a body by its hips, a few angles and a target for each limb, and turns that into one
 * local rotation per bone. Ankles, knees and feet are kept in the stance's own space, but arms are
 * kept relative to their shoulder in the chest's space, so they follow the torso and the feet
 * don't. Setters such as Leg and Hand read the pelvis or chest when called, so Body has to come
 * before them. BlendKeys mixes two stances, Solve bends the limbs to their targets, and
 * ApplyStance writes the outcome to a skeleton.
 */
#include "content/clips/Stance.h"

#include <algorithm>

#include "engine/animation/ik/InverseKinematics.h"

namespace Content {
namespace {

constexpr float HeelOffset = -0.06f;  // Along z from the ankle.
constexpr float ToeLength = 0.075f;
constexpr float MaxToeBend = 60;
constexpr float MaxNeckTurn = 70;
constexpr float SlackWrist = 32;
constexpr float StepHeight = 0.1f;
constexpr float GroundedAnkleHeight = 0.22f;

size_t Slot(Side side) {
    return static_cast<size_t>(side);
}

// A bone's rest offset starts at its parent's joint, so its length is that of the parent bone. The
// left side stands for both.
float LengthTo(Bone leftChild) {
    return Length(RestOffset(leftChild));
}

Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
// A reflection in x keeps turns about x and reverses those about y and z, just as MirroredAngles
// does: a yaw of 30 becomes -30.
Quat Mirrored(Quat q) {
    return {q.w, q.x, -q.y, -q.z};
}
Vec3 MirroredAngles(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

/// The way an elbow points when the arm is carried without strain: back when it hangs, down when it reaches ahead.
Vec3 EasyElbow(Side side, Vec3 reach) {
    const Vec3 middleOfRange{0.3f * Outward(side), -0.3f, 0.9f};
    // Goes by way of the middle of the range, because the shortest rotation from straight down is
    // undefined for an arm held straight up. For a hanging arm the two turns cancel out and leave
    // the elbow pointing back.
    return FromToRotation(middleOfRange, reach) * FromToRotation(Axis::Down, middleOfRange) * Axis::Back;
}

// Both rotations are in the space of the `reach` that was solved, so callers take the parent's
// rotation off before storing them as locals.
struct LimbRotations {
    Quat Upper;
    Quat Lower;
};

/// `front` is +1 when the middle joint points along the bones' +z, as a knee does, and -1 for an elbow.
LimbRotations SolveHinge(Vec3 reach, Vec3 pointing, float front, Bone middle, Bone end) {
    const LimbJoints joints = Reach({}, LengthTo(middle), LengthTo(end), reach, pointing);
    // For a hanging leg with the knee pointing to +z this gives +x, and `along` then turns each
    // bone's +z forward and its -y down its length. Both bones share the hinge, so the limb bends
    // in one plane. `pointing` must not lie along the limb, or the cross product vanishes.
    const Vec3 hinge = Normalized(Cross(pointing * front, joints.End));
    const auto along = [&](Vec3 bone) { return LookRotation(Cross(bone, hinge), -bone); };
    return {along(joints.Middle), along(joints.End - joints.Middle)};
}

/// Bends the toes as far as keeps them out of the ground.
Quat ToeBend(const Stance::LegPose& leg) {
    const Vec3 ball = RestOffset(Bone::LeftToe);
    const float clearance = (leg.Ankle + leg.Foot * ball).y - RestPosition(Bone::LeftToe).y;
    const float pitch = -std::asin(Clamp((leg.Foot * Axis::Forward).y, -1, 1)) * RadToDeg;
    // With the ball on the ground nothing is allowed, so a foot pitched 30 degrees gets toes bent
    // by -30, which lie flat. With the ball 0.0375 higher, 30 degrees are allowed and the toes
    // stay straight. The clamps keep asin within its domain.
    const float allowed = std::asin(Clamp01(clearance / ToeLength)) * RadToDeg;
    return Euler(Clamp(allowed - pitch, -MaxToeBend, 0), 0, 0);
}

/// Solves one arm, and gives the pose of its grip relative to the shoulder.
Pose SolveArm(Side side, const Stance::ArmPose& arm, std::array<Quat, BoneCount>& locals) {
    const auto [upper, lower] = SolveHinge(arm.Wrist, arm.Elbow, -1, Bone::LeftForearm, Bone::LeftHand);
    // At Holding 0 the hand droops from the forearm; at 1 it is turned so that the grip in it has
    // exactly the rotation `arm.Grip`.
    const Quat hand = Slerp(lower * Euler(arm.Droop, 0, 0), arm.Grip * Inverse(GripInHand().Rotation), arm.Holding);
    locals[Index(OnSide(Bone::LeftUpperArm, side))] = upper;
    locals[Index(OnSide(Bone::LeftForearm, side))] = Inverse(upper) * lower;
    locals[Index(OnSide(Bone::LeftHand, side))] = Inverse(lower) * hand;
    return Pose{upper * RestOffset(Bone::LeftForearm) + lower * RestOffset(Bone::LeftHand), hand} * GripInHand();
}

// Puts the left hand on the point that the right hand's grip carries. The grip is relative to the
// right shoulder, so the gap between the shoulders is added first, and the wrist is then set back
// from the fist by the length of the grip offset. Supporting fades this in from the free arm.
Stance::ArmPose SupportingArm(const Stance& stance, const Pose& rightGrip) {
    const Vec3 fist = rightGrip.TransformPoint(stance.SupportPoint) + RestOffset(Bone::RightUpperArm) -
                      RestOffset(Bone::LeftUpperArm);
    const Vec3 elbow = AngleAxis(-20, fist) * EasyElbow(Side::Left, fist);
    const Vec3 wrist = fist - Normalized(Normalized(fist) - elbow * 0.5f) * Length(GripInHand().Position);
    const Stance::ArmPose& free = stance.Arms[Slot(Side::Left)];
    return {Lerp(free.Wrist, wrist, stance.Supporting), Slerp(free.Elbow, elbow, stance.Supporting)};
}

void SolveLeg(Side side, const Stance& stance, std::array<Quat, BoneCount>& locals) {
    const Stance::LegPose& leg = stance.Legs[Slot(side)];
    const auto [thigh, shin] =
        SolveHinge(leg.Ankle - stance.HipJoint(side), leg.Knee, 1, Bone::LeftShin, Bone::LeftFoot);
    locals[Index(OnSide(Bone::LeftThigh, side))] = Inverse(Euler(stance.Pelvis)) * thigh;
    locals[Index(OnSide(Bone::LeftShin, side))] = Inverse(thigh) * shin;
    // The foot's rotation is kept in the stance's space, so taking off the shin's leaves the sole
    // at its angle however the knee bends.
    locals[Index(OnSide(Bone::LeftFoot, side))] = Inverse(shin) * leg.Foot;
    locals[Index(OnSide(Bone::LeftToe, side))] = ToeBend(leg);
}

Vec3 Stepping(Vec3 from, Vec3 to, float t) {
    const bool isStep = std::max(from.y, to.y) < GroundedAnkleHeight;
    // A foot that moves 0.285 along the ground is halfway between 0.12 and 0.45 and so rises 0.05
    // at the middle of the blend. The sine is zero at both ends, so the keys themselves are met
    // exactly. Ankles at 0.22 or higher count as airborne and move straight.
    const float lift = isStep ? StepHeight * InverseLerp(0.12f, 0.45f, Length(Flat(to - from))) : 0;
    return Lerp(from, to, t) + Axis::Up * (lift * std::sin(Pi * t));
}

/// A limb's direction and the way its middle joint points.
struct Bearing {
    Vec3 Reach;
    Vec3 Joint;
};

/// Carries the joint along with the limb's swing, so that it never passes through the limb's own line.
Vec3 BlendJoint(const Bearing& from, const Bearing& to, Vec3 reach, float t) {
    return Slerp(FromToRotation(from.Reach, reach) * from.Joint, FromToRotation(to.Reach, reach) * to.Joint, t);
}

}

// Hips are set in the initializer because Plant needs the hip joints to aim the knees.
Stance::Stance() : Hips{0, 0.995f, 0} {
    BothArms(-2, 16);
    for (const Side side : BothSides) Plant(side, {0.125f * Outward(side), 0, 0}, 9 * Outward(side));
}

Stance& Stance::Body(Vec3 hips, Vec3 pelvis, Vec3 torso) {
    Hips = hips;
    Pelvis = pelvis;
    Torso = torso;
    return *this;
}

Stance& Stance::Look(Vec3 gaze) {
    Gaze = gaze;
    return *this;
}

Stance& Stance::Plant(Side side, Vec3 place, float yaw, float pitch) {
    const Vec3 ankle{0, RestPosition(Bone::LeftFoot).y, 0};
    // Tiptoe turns about the ball and a raised toe about the heel, so whichever part bears the
    // weight stays on the ground. At pitch 0 the pivot cancels out and the ankle stands straight
    // above `place`.
    const Vec3 pivot = pitch > 0 ? ankle + RestOffset(Bone::LeftToe) : Vec3{0, 0, HeelOffset};
    const Quat heading = Euler(0, yaw, 0);
    LegPose& leg = Legs[Slot(side)];
    leg.Foot = Euler(pitch, yaw, 0);
    leg.Ankle = place + heading * pivot + leg.Foot * (ankle - pivot);
    leg.Knee = FromToRotation(Axis::Down, leg.Ankle - HipJoint(side)) * heading * Axis::Forward;
    return *this;
}

Stance& Stance::Foot(Side side, Vec3 ankle, Vec3 angles, float splay) {
    const Quat pelvis = Euler(Pelvis);
    const Vec3 reach = ankle - HipJoint(side);
    // The knee starts from the pelvis's forward and is carried along with the leg's swing; the
    // splay then turns it outwards about the line from hip to ankle.
    const Vec3 knee = FromToRotation(pelvis * Axis::Down, reach) * pelvis * Axis::Forward;
    Legs[Slot(side)] = {ankle, AngleAxis(-splay * Outward(side), reach) * knee, Euler(angles)};
    return *this;
}

// Works forward from the hip, with angles relative to the pelvis, and stores only the ankle that
// results. A later Body call therefore leaves the foot behind. The knee points halfway through the
// bend, which gives it a direction even when the leg is straight.
Stance& Stance::Leg(Side side, float swing, float bend, float spread, float point) {
    const Quat thigh = Euler(Pelvis) * Euler(-swing, 0, spread * Outward(side));
    const Quat shin = thigh * Euler(bend, 0, 0);
    Legs[Slot(side)] = {HipJoint(side) + thigh * RestOffset(Bone::LeftShin) + shin * RestOffset(Bone::LeftFoot),
                        thigh * Euler(bend / 2, 0, 0) * Axis::Forward, shin * Euler(point, 0, 0)};
    return *this;
}

Stance& Stance::BothLegs(float swing, float bend, float spread, float point) {
    return Leg(Side::Left, swing, bend, spread, point).Leg(Side::Right, swing, bend, spread, point);
}

Stance& Stance::Arm(Side side, float swing, float bend, float spread, float twist) {
    const Quat upper = Euler(-swing, 0, spread * Outward(side)) * Euler(0, -twist * Outward(side), 0);
    const Quat lower = upper * Euler(-bend, 0, 0);
    Arms[Slot(side)] = {upper * RestOffset(Bone::LeftForearm) + lower * RestOffset(Bone::LeftHand),
                        upper * Euler(-bend / 2, 0, 0) * Axis::Back, lower * GripInHand().Rotation, 0, SlackWrist};
    // Posing the left arm takes it off the weapon, so Support has to be called after it.
    if (side == Side::Left) Supporting = 0;
    return *this;
}

Stance& Stance::BothArms(float swing, float bend, float spread, float twist) {
    return Arm(Side::Left, swing, bend, spread, twist).Arm(Side::Right, swing, bend, spread, twist);
}

Stance& Stance::Hand(Side side, Vec3 wrist, float flare) {
    // The wrist is given in the stance's space and stored in the chest's, using the torso as it is
    // now. Changing the torso later carries the hand along.
    const Vec3 reach = Inverse(ChestRotation()) * (wrist - Shoulder(side));
    const Vec3 elbow = AngleAxis(flare * Outward(side), reach) * EasyElbow(side, reach);
    const Quat forearm = SolveHinge(reach, elbow, -1, Bone::LeftForearm, Bone::LeftHand).Lower;
    Arms[Slot(side)] = {reach, elbow, forearm * GripInHand().Rotation};
    if (side == Side::Left) Supporting = 0;
    return *this;
}

// Mirrors across the stance's x = 0 and not across a turned body, so Turn belongs after this.
Stance& Stance::BothHands(Vec3 rightWrist, float flare) {
    return Hand(Side::Left, Mirrored(rightWrist), flare).Hand(Side::Right, rightWrist, flare);
}

Stance& Stance::Hold(Vec3 grip, Quat rotation, float flare) {
    // Hand wants a wrist, so the grip's offset in the hand, turned as the hand will be, is
    // subtracted from the grip's place.
    Hand(Side::Right, grip - rotation * Inverse(GripInHand().Rotation) * GripInHand().Position, flare);
    ArmPose& arm = Arms[Slot(Side::Right)];
    arm.Grip = Inverse(ChestRotation()) * rotation;
    arm.Holding = 1;
    return *this;
}

Stance& Stance::Aim(Vec3 grip, Vec3 angles, float flare) {
    return Hold(grip, Euler(angles), flare);
}

Stance& Stance::Wield(Vec3 grip, Vec3 blade, float flare) {
    // Hand is called here for its effect: it poses the arm roughly, to learn how the fist would
    // lie by itself. The fist is then turned by the least that brings the thumb onto the blade,
    // and Hold replaces the rough pose.
    const Vec3 knuckles = ChestRotation() * Hand(Side::Right, grip, flare).Arms[Slot(Side::Right)].Grip * Axis::Forward;
    const Vec3 thumb = ChestRotation() * Arms[Slot(Side::Right)].Grip * Axis::Up;
    return Hold(grip, LookRotation(FromToRotation(thumb, blade) * knuckles, blade), flare);
}

Stance& Stance::Support(Vec3 point) {
    SupportPoint = point;
    Supporting = 1;
    return *this;
}

// Arms hang from the shoulders and knees are directions, so hips and ankles are all that has to
// move.
Stance& Stance::Move(Vec3 offset) {
    Hips += offset;
    for (LegPose& leg : Legs) leg.Ankle += offset;
    return *this;
}

// Turns about the stance's origin, not the hips. Torso and arms are relative to the pelvis and
// chest and come along by themselves.
Stance& Stance::Turn(float yaw) {
    const Quat turn = Euler(0, yaw, 0);
    Hips = turn * Hips;
    Pelvis.y += yaw;
    Gaze.y += yaw;
    for (LegPose& leg : Legs) leg = {turn * leg.Ankle, turn * leg.Knee, turn * leg.Foot};
    return *this;
}

Stance& Stance::Mirror() {
    Body(Mirrored(Hips), MirroredAngles(Pelvis), MirroredAngles(Torso)).Look(MirroredAngles(Gaze));
    std::ranges::reverse(Arms);
    std::ranges::reverse(Legs);
    for (ArmPose& arm : Arms)
        arm = {Mirrored(arm.Wrist), Mirrored(arm.Elbow), Mirrored(arm.Grip), arm.Holding, arm.Droop};
    for (LegPose& leg : Legs) leg = {Mirrored(leg.Ankle), Mirrored(leg.Knee), Mirrored(leg.Foot)};
    return *this;
}

Quat Stance::ChestRotation() const {
    return Euler(Pelvis) * Euler(Torso);
}

Vec3 Stance::Shoulder(Side side) const {
    // The spine bone takes half of the torso angles, as in Solve. Unless the two agree, placed
    // hands miss their targets.
    const Vec3 chest = Hips + Euler(Pelvis) * (RestOffset(Bone::Spine) + Euler(Torso / 2.f) * RestOffset(Bone::Chest));
    return chest + ChestRotation() * RestOffset(OnSide(Bone::LeftUpperArm, side));
}

Vec3 Stance::HipJoint(Side side) const {
    return Hips + Euler(Pelvis) * RestOffset(OnSide(Bone::LeftThigh, side));
}

// Angles are mixed as numbers, so a key at 360 makes a full turn from one at 0. The body is
// blended first because the knees need the blended hip joints.
Stance BlendKeys(const Stance& from, const Stance& to, float t) {
    Stance blend = from;
    blend.Body(Lerp(from.Hips, to.Hips, t), Lerp(from.Pelvis, to.Pelvis, t), Lerp(from.Torso, to.Torso, t));
    blend.Gaze = Lerp(from.Gaze, to.Gaze, t);
    for (const Side side : BothSides) {
        const Stance::ArmPose &fromArm = from.Arms[Slot(side)], &toArm = to.Arms[Slot(side)];
        const Vec3 wrist = Slerp(fromArm.Wrist, toArm.Wrist, t);
        blend.Arms[Slot(side)] = {wrist,
                                  BlendJoint({fromArm.Wrist, fromArm.Elbow}, {toArm.Wrist, toArm.Elbow}, wrist, t),
                                  Slerp(fromArm.Grip, toArm.Grip, t), Lerp(fromArm.Holding, toArm.Holding, t),
                                  Lerp(fromArm.Droop, toArm.Droop, t)};

        const Stance::LegPose &fromLeg = from.Legs[Slot(side)], &toLeg = to.Legs[Slot(side)];
        const Vec3 ankle = Stepping(fromLeg.Ankle, toLeg.Ankle, t);
        const Vec3 knee = BlendJoint({fromLeg.Ankle - from.HipJoint(side), fromLeg.Knee},
                                     {toLeg.Ankle - to.HipJoint(side), toLeg.Knee}, ankle - blend.HipJoint(side), t);
        blend.Legs[Slot(side)] = {ankle, knee, Slerp(fromLeg.Foot, toLeg.Foot, t)};
    }
    blend.Supporting = Lerp(from.Supporting, to.Supporting, t);
    // If only one key supports the weapon, its point is used throughout, so the hand fades on or
    // off without sliding along from an unused point.
    blend.SupportPoint = Lerp(from.SupportPoint, to.SupportPoint,
                              from.Supporting == 0 ? 1
                              : to.Supporting == 0 ? 0
                                                   : t);
    return blend;
}

std::array<Quat, BoneCount> Solve(const Stance& stance) {
    std::array<Quat, BoneCount> locals{};
    const Quat spine = Euler(stance.Torso / 2.f);
    locals[Index(Bone::Hips)] = Euler(stance.Pelvis);
    locals[Index(Bone::Spine)] = spine;
    // Undoes the spine's half, so that spine and chest together make exactly the torso's rotation.
    locals[Index(Bone::Chest)] = Inverse(spine) * Euler(stance.Torso);

    // The gaze is in the stance's space, so the chest's rotation comes off first. The turn that is
    // left stops at 70 degrees and is shared equally: 60 gives neck and head 30 each.
    const Quat head = RotateTowards({}, Inverse(stance.ChestRotation()) * Euler(stance.Gaze), MaxNeckTurn);
    locals[Index(Bone::Neck)] = locals[Index(Bone::Head)] = Slerp(Quat{}, head, 0.5f);

    // The right arm goes first, since a supporting left hand is placed from its grip.
    const Pose rightGrip = SolveArm(Side::Right, stance.Arms[Slot(Side::Right)], locals);
    SolveArm(Side::Left, stance.Supporting > 0 ? SupportingArm(stance, rightGrip) : stance.Arms[Slot(Side::Left)],
             locals);
    for (const Side side : BothSides) SolveLeg(side, stance, locals);
    return locals;
}

void ApplyStance(const Skeleton& skeleton, const Stance& stance) {
    const std::array<Quat, BoneCount> locals = Solve(stance);
    // Bones before Hips are left alone, and each one from there on must exist. Only the hips get a
    // position, so the other joints keep the skeleton's own offsets.
    for (int bone = Index(Bone::Hips); bone < BoneCount; ++bone) skeleton.Bones[bone]->SetLocalRotation(locals[bone]);
    skeleton[Bone::Hips].SetLocalPosition(stance.Hips);
}

}
