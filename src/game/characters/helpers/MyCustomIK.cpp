/*
 * Solves each enabled arm as a triangle of shoulder, elbow and hand, but only after one of its
 * targets has moved or turned. Initialialization has to run first, since CalculateIK starts from
 * the rotations it stores.
 */
#include "game/characters/helpers/MyCustomIK.h"

namespace Game {
namespace {

constexpr float Slack = 0.0001f;  ///< Keeps the arm's triangle from going flat.

// Position is compared with a tolerance, rotation exactly, so the slightest measured turn causes a
// new solve.
bool HasMoved(const SceneObject& object, const Pose& last) {
    return !Approximately(object.Position(), last.Position) || Angle(object.Rotation(), last.Rotation) != 0;
}

/// Turns `bone` so that `tip`, which hangs below it, lies in that direction.
void Swing(SceneObject& bone, const SceneObject& tip, Vec3 direction) {
    bone.Rotate(FromToRotation(tip.Position() - bone.Position(), direction), Space::World);
}

}

void MyCustomIK::OnStarted() {
    for (Limb& limb : Limbs) limb.Initialialization();
}

void MyCustomIK::OnLateFrame() {
    for (Limb& limb : Limbs) {
        if (limb.IsEnabled && limb.NeedToRecalculate()) limb.CalculateIK();
    }
}

void MyCustomIK::Limb::Initialialization() {
    lastTarget = lastElbowTarget = {};
    if (!HasBones()) return;
    upperArmStartRotation = upperArm->LocalRotation();
    forearmStartRotation = forearm->LocalRotation();
}

bool MyCustomIK::Limb::NeedToRecalculate() const {
    return target && elbowTarget && (HasMoved(*target, lastTarget) || HasMoved(*elbowTarget, lastElbowTarget));
}

void MyCustomIK::Limb::CalculateIK() {
    if (!target || !elbowTarget || !HasBones()) return;
    lastTarget = target->WorldPose();
    lastElbowTarget = elbowTarget->WorldPose();
    // Going back to the stored pose makes the result independent of the previous solve; otherwise
    // the twist left by each Swing would add up.
    upperArm->SetLocalRotation(upperArmStartRotation);
    forearm->SetLocalRotation(forearmStartRotation);

    const Vec3 shoulder = upperArm->Position();
    const float upper = Distance(shoulder, forearm->Position());
    const float lower = Distance(forearm->Position(), hand->Position());
    // With bones of 0.3 and 0.25, a target 2 away gives a reach of 0.5499. The lower limit keeps
    // the division below from dividing by zero.
    const float reach = Clamp(Distance(shoulder, lastTarget.Position), Slack, upper + lower - Slack);
    // The law of cosines gives the angle at the shoulder: bones of 3 and 4 with a reach of 5 give
    // 18 / 30 = 0.6, about 53 degrees. The clamp keeps acos defined when the target is too near
    // for the bones to fold.
    const float bend = std::acos(Clamp((Square(upper) - Square(lower) + Square(reach)) / (2 * reach * upper), -1, 1));

    const Quat aim = LookRotation(lastTarget.Position - shoulder, lastElbowTarget.Position - shoulder);
    // The order runs from shoulder to hand, because turning a bone moves what hangs below it: the
    // forearm is aimed from the elbow's new place, and the hand's rotation is set last.
    Swing(*upperArm, *forearm, aim * Euler(-bend * RadToDeg, 0, 0) * Axis::Forward);
    Swing(*forearm, *hand, lastTarget.Position - forearm->Position());
    hand->SetRotation(lastTarget.Rotation);
}

}
