/*
 * Solves two-bone limbs and look directions as pure geometry, without touching a skeleton. Reach
 * finds where the joints should stand, and SolveLimb turns that into rotations for the two bones.
 * LookTurn works on its own, in the frame of the body's facing.
 */
#include "engine/animation/ik/InverseKinematics.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float ReachMargin = 1e-4f;  // Metres. A limb never locks quite straight, nor folds quite flat.

}

LimbJoints Reach(Vec3 root, float upperLength, float lowerLength, Vec3 target, Vec3 hint) {
    const Vec3 along = Approximately(root, target) ? Axis::Down : Normalized(target - root);
    // Also keeps the distance above zero, as it is a divisor below.
    const float distance = Clamp(Distance(root, target), std::abs(upperLength - lowerLength) + ReachMargin,
                                 upperLength + lowerLength - ReachMargin);
    Vec3 outward = Normalized(ProjectOnPlane(hint - root, along));
    // A hint on the line from root to target gives no side to bend to, so any perpendicular has to
    // do.
    if (outward == Vec3{}) outward = Perpendicular(along);

    // The law of cosines: bones of 3 and 4 at a distance of 5 put the middle joint 1.8 along the
    // line and 2.4 out from it.
    const float advance = (Square(upperLength) - Square(lowerLength) + Square(distance)) / (2 * distance);
    const float bend = std::sqrt(std::max(0.f, Square(upperLength) - Square(advance)));
    return {root, root + along * advance + outward * bend, root + along * distance};
}

LimbTurns SolveLimb(const LimbJoints& limb, Vec3 target, Vec3 hint) {
    const Vec3 upperBone = limb.Middle - limb.Root;
    const Vec3 lowerBone = limb.End - limb.Middle;
    const LimbJoints goal = Reach(limb.Root, Length(upperBone), Length(lowerBone), target, hint);
    const Quat upper = FromToRotation(upperBone, goal.Middle - goal.Root);
    // The upper turn already carries the lower bone, so the second turn starts from the carried
    // bone, and the product is the lower bone's whole turn.
    return {upper, FromToRotation(upper * lowerBone, goal.End - goal.Middle) * upper};
}

Quat LookTurn(Vec3 forward, Vec3 up, Vec3 direction, float weight, float limit) {
    const Quat facing = LookRotation(forward, up);
    const Vec3 local = Inverse(facing) * Normalized(direction);
    const float angle = Angle(Axis::Forward, local);
    // With a limit of 90 degrees, a target at 135 gets 90 / 135 * 0.5, a third of its angle, which
    // is 45 degrees. At 180, where the yaw changes sign, nothing is left.
    const float allowed = angle > limit ? limit / angle * InverseLerp(180, limit, angle) : 1;
    const float share = weight * allowed;
    const float pitch = -std::asin(Clamp(local.y, -1, 1)) * RadToDeg;
    return facing * Euler(pitch * share, Yaw(local) * share, 0) * Inverse(facing);
}

}
