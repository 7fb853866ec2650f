/*
 * Turns a joint into a Bullet constraint between two bodies. The constructor sets the angular
 * limits and the friction, and stores one frame per body, measured from each object's origin.
 * Those frames serve both PreparedConstraint, which hands them to Bullet, and CloseUp, which
 * measures how far the anchors have parted once the bodies have moved.
 */
#include "engine/physics/simulation/Link.h"

#include "engine/physics/geometry/Bullet.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Physics {
namespace {

constexpr float MostSlip = 0.015f;
constexpr int FirstAngularAxis = 3;

btTransform FrameOn(const Body& body, const Pose& frame) {
    return ToBullet(frame.Position - body.Center, frame.Rotation);
}

Vec3 AnchorOn(const Body& body, const Pose& frame) {
    return body.Origin() + body.Rotation * frame.Position;
}

}

// With the joint's own body first, the constraint's x axis stays with the connected body and its z axis with the limb.
Link::Link(const Joint& joint, RigidBody& ownBody)
    : own(ownBody),
      connected(joint.connected),
      constraint(Own().Solid, Connected().Solid, btTransform::getIdentity(), btTransform::getIdentity()) {
    const Joint::Freedom freedom = joint.Allowed();
    const Quat axes = LookRotation(freedom.TwistAxis, Cross(freedom.TwistAxis, freedom.BendAxis));
    ownFrame = {joint.Anchor * own->Object().Scale(), axes};
    connectedFrame = {joint.rest.TransformPoint(joint.Anchor) * connected->Object().Scale(),
                      joint.rest.Rotation * axes};

    int axis = FirstAngularAxis;
    // Bend, spread and twist land on axes 3, 4 and 5, the turns about x, y and z, so this order
    // must match the axes built above.
    for (const AngleRange range : {freedom.Bend, freedom.Spread, freedom.Twist}) {
        // Crossed limits leave an axis free.
        const AngleRange limits = range.Max - range.Min >= 360 ? AngleRange{1, -1} : range;
        constraint.setLimit(axis, limits.Min * DegToRad, limits.Max * DegToRad);
        // With no target speed set, the motor only brakes the turning, by at most the joint's
        // friction.
        constraint.enableMotor(axis, joint.Friction > 0 && range.Min != range.Max);
        constraint.setMaxMotorForce(axis, joint.Friction);
        ++axis;
    }
}

btTypedConstraint& Link::PreparedConstraint() {
    // Bullet measures frames from the centre of mass, so they are worked out anew on each call.
    constraint.setFrames(FrameOn(Own(), ownFrame), FrameOn(Connected(), connectedFrame));
    return constraint;
}

void Link::CloseUp() const {
    if (Own().IsKinematic) return;
    const Vec3 slip = AnchorOn(Connected(), connectedFrame) - AnchorOn(Own(), ownFrame);
    // Only the excess is closed: a gap of 0.02 moves the body by 0.005.
    Own().Position += slip - ClampLength(slip, MostSlip);
}

}
