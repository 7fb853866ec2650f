/*
 * Each late frame takes the animated arm, aims the upper bone at the target, bends it at the
 * shoulder by the law of cosines, aims the forearm from the new elbow, and then blends the result
 * with the animation. The bone lengths are measured once in OnStarted, so later scaling is not
 * noticed.
 */
#include "game/characters/helpers/RealFixedJoint.h"

#include <cmath>

namespace Game {

void RealFixedJoint::OnStarted() {
    armIK = SceneObject::Create("JointStart");
    armRotation = armIK->AddChild("JointEnd");
    upperArmLength = Distance(Object().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

// The child takes over the bone's rotation while its parent looks along the bone, so turning the
// parent to the target carries the bone's own twist along. The child must therefore be set between
// the two LookAt calls.
void RealFixedJoint::AimAtTarget(SceneObject& bone, Vec3 tip) {
    armIK->SetPosition(bone.Position());
    armIK->LookAt(tip);
    armRotation->SetPositionAndRotation(bone.Position(), bone.Rotation());
    armIK->LookAt(Target->Position());
    bone.SetRotation(armRotation->Rotation());
}

// With both bones 0.3 long and the target 1 away, d is capped at 0.5, and acos(0.25 / 0.3) is
// about 33.6 degrees.
float RealFixedJoint::BendAngle() const {
    const float d = std::min(Distance(Object().Position(), Target->Position()), armLength - ReachMargin);
    const float u = upperArmLength, f = forearmLength;
    return std::acos((u * u - f * f + d * d) / (2 * d) / u) * RadToDeg;
}

void RealFixedJoint::OnLateFrame() {
    SceneObject& upperArm = Object();
    // Read before the root is turned, because these are the animated rotations that the blend
    // below starts from.
    const Quat upperArmRotation = upperArm.Rotation(), forearmRotation = Forearm->Rotation();
    const Quat rootRotation = RooTransform->Rotation();
    RooTransform->SetRotation(Euler(OfsetRotation));

    AimAtTarget(upperArm, Forearm->Position());
    const float bend = BendAngle();
    if (std::isnan(bend)) {
        // This exit skips the end of the method, so the root has to be turned back here as well.
        RooTransform->SetRotation(rootRotation);
        return;
    }
    upperArm.RotateAround(upperArm.Position(), upperArm.Forward(), -bend);
    AimAtTarget(*Forearm, Hand->Position());
    // Turning about the line from shoulder to target swings the elbow around it without taking a
    // hand on that line off the target.
    upperArm.RotateAround(upperArm.Position(), Target->Position() - upperArm.Position(), elbowAngle);

    Transition = Clamp01(Transition);
    upperArm.SetRotation(Slerp(upperArmRotation, upperArm.Rotation(), Transition));
    Forearm->SetRotation(Slerp(forearmRotation, Forearm->Rotation(), Transition));

    // Added after the blend, so both offsets apply in full even when Transition is 0.
    Forearm->SetRotation(Euler(Forearm->EulerAngles() + ForearmOfsetRotation));
    upperArm.SetRotation(Euler(upperArm.EulerAngles() + HandOfsetRotation));
    RooTransform->SetRotation(rootRotation);
}

}
