#pragma once

#include <memory>

#include "engine/math/Pose.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;

namespace Physics {
struct Link;
}

/// Degrees from the rest pose.
struct AngleRange {
    float Min = 0;
    float Max = 0;
};

/// Ties the RigidBody on its object to another. Bodies that are joined, directly or through others, do not collide.
/// The fields are read when the joint is switched on.
class Joint : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder + 1;

    Vec3 Anchor{};       ///< In this object's space.
    float Friction = 0;  ///< Newton metres that resist turning.

    ~Joint() override;

    /// Takes the way the two stand now as the rest pose, for good: call it in the builder.
    void Connect(RigidBody& other);
    Ref<RigidBody> ConnectedBody() const { return connected; }

protected:
    /// What a joint allows: a turn about `Bend`, one about `Twist`, and a spread about the cross product of the two.
    struct Freedom {
        Vec3 BendAxis = Axis::Right;
        Vec3 TwistAxis = Axis::Forward;
        AngleRange Bend, Spread, Twist;
    };

    Joint();

    virtual Freedom Allowed() const = 0;
    void Rebuild();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend struct Physics::Link;

    Ref<RigidBody> connected;
    Pose rest;  ///< This object as seen from the connected one.
    std::unique_ptr<Physics::Link> link;
};

class FixedJoint : public Joint {
protected:
    Freedom Allowed() const override { return {}; }
};

/// Doors, knees and elbows.
class HingeJoint : public Joint {
public:
    Vec3 HingeAxis = Axis::Right;  ///< In this object's space.

    /// At any time. A range of a full turn or more, as at first, is no limit.
    void SetLimits(AngleRange range);
    AngleRange Limits() const { return limits; }

protected:
    Freedom Allowed() const override;

private:
    AngleRange limits{-180, 180};
};

/// Shoulders, hips, the neck and the spine. Axes are in this object's space.
class RagdollJoint : public Joint {
public:
    Vec3 BendAxis = Axis::Right;  ///< Of the widest movement.
    Vec3 TwistAxis = Axis::Up;    ///< Along the limb.
    AngleRange Bend{-45, 45};
    AngleRange Spread{-30, 30};  ///< About Cross(TwistAxis, BendAxis); within -75..75.
    AngleRange Twist{-20, 20};

protected:
    Freedom Allowed() const override { return {BendAxis, TwistAxis, Bend, Spread, Twist}; }
};

}
