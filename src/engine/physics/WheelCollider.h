#pragma once

#include "engine/math/Pose.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;

namespace Physics {
class WheelSolver;
}

/// A sprung wheel that carries the RigidBody above it. Its object stands at the top of the suspension's travel, and
/// the wheel hangs along the object's down axis. It feels the ground by a ray that sees the solid colliders which its
/// layer meets, other than its own vehicle's; it raises no contacts and no query finds it.
class WheelCollider : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    float Radius = 0.35f;
    Vec3 Center{};
    float SuspensionDistance = 0.25f;
    float Spring = 30000;             ///< Newtons per metre of compression.
    float Damper = 3500;              ///< Newtons per metre per second.
    float SpinInertia = 1.2f;         ///< kg m².
    float ForwardGrip = 1.2f;         ///< The most force along the tyre, as a multiple of its load.
    float SideGrip = 1.2f;            ///< Likewise across it.
    float PeakSlipAngle = 6;          ///< Degrees of slip at which the side force reaches its limit.
    float RollingResistance = 0.01f;  ///< As a share of the load.

    // These hold until they are rewritten.

    float MotorTorque = 0;  ///< Newton metres.
    float BrakeTorque = 0;  ///< Newton metres.
    float SteerAngle = 0;   ///< Degrees, positive to the right.
    float SteerLock = 90;   ///< Degrees beyond which the wheel does not follow `SteerAngle`.

    bool IsGrounded() const { return grounded; }
    /// Positive when rolling forward.
    float Rpm() const;
    /// The steer angle as far as the lock allows.
    float Turn() const { return Clamp(SteerAngle, -SteerLock, SteerLock); }
    /// The wheel's centre, with its steer and spin.
    Pose WorldPose() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnReparented() override;

private:
    friend class Physics::WheelSolver;

    void Mount();
    void Unmount();

    Ref<RigidBody> carrier;
    bool grounded = false;
    float drop = 0;       ///< How far the centre hangs below the top of its travel; negative when bottomed out.
    float spin = 0;       ///< Radians per second.
    float spinAngle = 0;  ///< Degrees.
    Vec3 groundNormal{};
};

}
