/*
 * Applies look and limb goals to the bones of a rig that has already been posed. The geometry
 * comes from LookTurn and SolveLimb; the code here blends the goals by their weights and writes
 * the turns to the bones. Turning a bone carries its children along, so rotations that are still
 * needed are read before any parent is written, and parents are written before children.
 */
#include "engine/animation/ik/HumanoidIk.h"

#include "engine/animation/Rig.h"
#include "engine/animation/ik/InverseKinematics.h"

namespace Engine {
namespace {

/// Shares a turn between a bone and its child.
void Bend(const Ref<SceneObject>& lower, const Ref<SceneObject>& upper, Quat turn) {
    if (!upper) return;
    // Taken before the lower bone turns, which would move this one too. For a turn of 30 degrees
    // the lower bone gets 15 and the upper one still ends at the full 30, even if there is no
    // lower bone.
    const Quat goal = turn * upper->Rotation();
    if (lower) lower->SetRotation(Lerp(Quat{}, turn, 0.5f) * lower->Rotation());
    upper->SetRotation(goal);
}

void Look(const Rig& rig, const SceneObject& body, const LookAtGoal& goal) {
    const Ref<SceneObject> head = rig.Bone(HumanBone::Head);
    const float weight = Clamp01(goal.Weight);
    if (!head || weight <= 0) return;

    // Both turns are measured from the body's facing, so that what the clip does with the head is kept.
    const float limit = 180 * (1 - Clamp01(goal.ClampWeight));
    const Vec3 direction = goal.Position - head->Position();
    const auto turn = [&](float share) {
        return LookTurn(body.Forward(), body.Up(), direction, weight * share, limit);
    };
    const float bodyShare = Clamp01(goal.BodyWeight);
    const Quat bodyTurn = turn(bodyShare);
    // The head's share starts from what the body already does: a body weight of 0.2 and a head
    // weight of 0.5 give 0.6.
    const Quat headTurn = turn(Lerp(bodyShare, 1, goal.HeadWeight));
    Bend(rig.Bone(HumanBone::Spine), rig.Bone(HumanBone::Chest), bodyTurn);
    // The chest has already carried the head through the body's turn, so only the remainder is
    // added here.
    Bend(rig.Bone(HumanBone::Neck), head, headTurn * Inverse(bodyTurn));
}

void Place(const Rig& rig, HumanBone upperRole, HumanBone lowerRole, HumanBone endRole, const LimbGoal& goal) {
    if (goal.PositionWeight <= 0 && goal.RotationWeight <= 0) return;
    const Ref<SceneObject> upper = rig.Bone(upperRole);
    const Ref<SceneObject> lower = rig.Bone(lowerRole);
    const Ref<SceneObject> end = rig.Bone(endRole);
    if (!upper || !lower || !end) return;

    const LimbJoints limb{upper->Position(), lower->Position(), end->Position()};
    // Goals are blended from the present joints. At a position weight of 0 the limb therefore
    // reaches for where it already is, and at a hint weight of 0 it keeps its present bend.
    const LimbTurns turns = SolveLimb(limb, Lerp(limb.End, goal.Position, goal.PositionWeight),
                                      Lerp(limb.Middle, goal.Hint, goal.HintWeight));
    // Even at a rotation weight of 0 this is written back, so the hand or foot keeps the facing it
    // had before the limb moved.
    const Quat endRotation = Slerp(end->Rotation(), goal.Rotation, goal.RotationWeight);
    const Quat lowerRotation = turns.Lower * lower->Rotation();
    upper->SetRotation(turns.Upper * upper->Rotation());
    lower->SetRotation(lowerRotation);
    end->SetRotation(endRotation);
}

}

void ApplyIk(const Rig& rig, const SceneObject& body, const IkGoals& goals) {
    using enum HumanBone;
    // The look moves the spine and with it the arms, so the limbs are solved afterwards, from
    // their new joint positions.
    Look(rig, body, goals.LookAt);
    Place(rig, LeftUpperArm, LeftForearm, LeftHand, goals.LeftHand);
    Place(rig, RightUpperArm, RightForearm, RightHand, goals.RightHand);
    Place(rig, LeftThigh, LeftShin, LeftFoot, goals.LeftFoot);
    Place(rig, RightThigh, RightShin, RightFoot, goals.RightFoot);
}

}
