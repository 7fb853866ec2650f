#pragma once

#include <memory>

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace Physics {
struct Body;
}

enum class ForceMode {
    Force,           ///< Newtons, for one step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< The same, whatever the mass.
};

/// The body's own axes about which it cannot turn.
struct RotationLocks {
    bool X = false;
    bool Y = false;
    bool Z = false;

    static constexpr RotationLocks All() { return {true, true, true}; }
    /// Free to turn about its up axis only.
    static constexpr RotationLocks Tilt() { return {true, false, true}; }
    bool operator==(const RotationLocks&) const = default;
};

/// Lets the simulation move its object, with the colliders on and below it as one shape.
///
/// Its pose is its object's: writing that teleports the body and keeps its velocity. Fast bodies never tunnel.
/// Deactivation clears velocities and pending forces; what is set while it is inactive survives activation.
/// A value that is not finite is refused with a logged error.
class RigidBody : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder - 1;

    float Drag = 0;             ///< Each step keeps max(0, 1 - Drag * step) of the velocity.
    float AngularDrag = 0.05f;  ///< Likewise.
    float MaxAngularSpeed = 7;  ///< Radians per second.

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float Mass() const;
    void SetMass(float kilograms);
    bool UsesGravity() const;
    void SetUseGravity(bool value);
    /// A kinematic body goes only where it is put, pushes others, ignores forces and velocities, and may ride under
    /// another body.
    bool IsKinematic() const;
    void SetKinematic(bool value);
    RotationLocks Locks() const;
    void SetLocks(RotationLocks locks);

    /// From the object's origin along its axes, unscaled. It follows the solid colliders until it is set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 offset);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;
    /// About the object's own axes, in kg m². It follows the mass and the solid colliders until it is set.
    Vec3 Inertia() const;
    void SetInertia(Vec3 inertia);
    void ResetInertia();

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second, in world space.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 VelocityAt(Vec3 worldPoint) const;

    // These add up, act in the next step only, after any velocity written meanwhile, and wake the body.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Away from `origin`, falling to nothing at `radius`. `lift` lowers the point that the push comes from.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// A kinematic body travels there in the next step and shoves what is in its way; any other is put there at once.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// For the simulation.
    Physics::Body& AsBody() const { return *body; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnMoved() override;

private:
    bool Accepts(bool sound, const char* what) const;
    /// With the latest changes to its object and colliders taken in.
    Physics::Body& Current() const;
    void NoteReshaped();
    void Push(Vec3 amount, ForceMode mode, Vec3& impulse, Vec3& change);
    /// Writes a velocity or spin of a dynamic body, and wakes it for any motion but none.
    void SetMotion(Vec3& motion, Vec3 value, const char* what);

    std::unique_ptr<Physics::Body> body;
};

}
