#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

#include "engine/math/Pose.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
class WheelCollider;
}

namespace Engine::Physics {

struct Proxy;

/// What has been added to a body since the last step, in world space.
struct Pushes {
    Vec3 Impulse{};
    Vec3 VelocityChange{};
    Vec3 AngularImpulse{};
    Vec3 SpinChange{};
};

/// The state of a RigidBody.
struct Body {
    explicit Body(RigidBody& owner);

    RigidBody& Owner;
    float Mass = 1;
    bool UsesGravity = true;
    bool IsKinematic = false;
    RotationLocks Locks;
    std::optional<Vec3> GivenCenter, GivenInertia;
    Vec3 Center{};  ///< Of mass, from the object's origin.
    Vec3 Inertia{1};
    bool MassIsStale = true;

    Vec3 Position{};  ///< Of the centre of mass.
    Quat Rotation{};
    Vec3 Velocity{};
    Vec3 Spin{};
    Pushes Pending;
    std::optional<Vec3> TargetPosition;
    std::optional<Quat> TargetRotation;

    Pose Seen;     ///< The object's pose when the simulation last read or wrote it.
    Pose Settled;  ///< Where the next step's movement is drawn from.
    Pose Lag;      ///< From the last step's end back to its start.
    bool Lags = false;

    bool IsLive = false;
    bool IsStale = false;  ///< Listed for a new look at its object.
    bool IsAwake = false;
    Pose StillPose;
    float StillTime = 0;  ///< How long it has stayed near that.
    std::vector<Proxy*> Proxies;
    std::vector<WheelCollider*> Wheels;
    bool WheelsAreProbed = false;  ///< Where it stands now.
    const Body* Chain = nullptr;   ///< The same for all bodies that joints hold together; none without a joint.

    // Within a step.
    Vec3 VelocityBefore{};
    Body* Island = nullptr;  ///< Leads toward the body that stands for all that touch or are joined.
    bool IslandHasJoints = false;
    bool IslandIsRestless = false;
    bool InSolver = false;
    float Progress = 1;  ///< The share of this step's movement that is free of obstacles.
    btRigidBody Solid;

    Vec3 Origin() const { return Position - Rotation * Center; }
    Vec3 VelocityAt(Vec3 point) const { return Velocity + Cross(Spin, point - Position); }
    /// Zero about a locked axis.
    Vec3 InverseInertia() const;
    Vec3 SpinFrom(Vec3 angularImpulse) const;
    void ApplyImpulse(Vec3 impulse, Vec3 point);
    /// The speed that a point gains along a direction from one unit of impulse there.
    float Response(Vec3 point, Vec3 direction) const;
    Body& IslandLeader();

    void PlaceAt(const Pose& pose);
    void UpdateMass();
    void Stop();
    /// Turns gravity, pushes and drag, or a kinematic body's target, into this step's velocities.
    void Accelerate();
    void LimitSpin();
    void Advance();
};

inline bool IsDynamic(const Body* body) {
    return body && !body->IsKinematic;
}

}
