#pragma once

#include "engine/physics/Joint.h"
#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// A turret's turn about one axis of the hull that carries it. It is solved as a single angle, not as a joint between
/// two bodies: a gun's recoil of hundreds of metres a second would tear an iterative joint apart. So the turret is
/// light, its pushes pass to the hull, and its spin is damped. Its object is a child of the hull's.
class TurretHinge : public Component {
public:
    Vec3 HingeAxis = Axis::Up;  ///< In the parent's space.
    float Mass = 6;             ///< Kilograms: what a push along the turret moves, with the hull.
    float Inertia = 50;         ///< kg m² about the axis.
    float AngularDamping = 3;   ///< Each step keeps max(0, 1 - AngularDamping * step) of the spin.
    float MaxAngularSpeed = 7;  ///< Radians per second.
    bool UseLimits = true;      ///< Off, it turns all the way round.

    /// Degrees either way of the rest pose. The range is read at every step.
    void SetLimits(AngleRange range) { limits = range; }
    AngleRange Limits() const { return limits; }

    /// Degrees from the rest pose, positive to the right.
    float Angle() const { return angle; }
    /// Radians per second.
    float AngularSpeed() const { return spin; }

    // These add up and act in the next physics step.

    /// Newton metres about the axis.
    void AddTorque(float torque) { pendingTorque += torque; }
    /// Metres per second, in world space. The turret cannot leave its ring, so the hull takes the whole impulse.
    void AddVelocityChange(Vec3 change);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> Hull() const;

    Quat rest{};
    AngleRange limits{-180, 180};
    float angle = 0;
    float spin = 0;
    float pendingTorque = 0;
};

}
