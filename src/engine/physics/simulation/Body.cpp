/*
 * Derives a body's mass properties from its colliders and carries it through a step. Accelerate
 * turns what is pending into velocities, and Advance then moves the body by them. `Position` is
 * the centre of mass, not the object's origin, so a new `Center` must be followed by PlaceAt, as
 * in UpdateMass. `Inertia` is held along the body's own axes, so world vectors are turned in and
 * back out around it.
 */
#include "engine/physics/simulation/Body.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/scene/time/Time.h"

namespace Engine::Physics {
namespace {

constexpr float SmallestHalfSize = 0.01f;
/// Thin limbs spin too readily for joints to hold them: no body turns more easily than a ring of this radius.
constexpr float SmallestGyration = 0.08f;
constexpr float FastestSpeed = 500;

Vec3 FreeAxes(RotationLocks locks) {
    return {!locks.X, !locks.Y, !locks.Z};
}

/// A collider's share in its body's mass, in the body's space.
struct Lump {
    Vec3 Center;
    Vec3 Spread;  ///< The mean squared distance from its centre along each axis.
    float Volume;
};

// Treats a form as the box round it. The mean square along a half size h is h * h / 3 for a solid
// box and h * h / 5 for an ellipsoid: 0.083 against 0.05 when h is 0.5.
Lump LumpOf(const Form& form, const Pose& body) {
    const Box box = BoxRound(form);
    const Vec3 half = glm::max(box.Half, SmallestHalfSize);
    const Quat rotation = Inverse(body.Rotation) * box.Rotation;
    const float spreadShare = form.As<Round>() ? 1 / 5.f : 1 / 3.f;
    Vec3 spread{};
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        const Vec3 reach = rotation * (axis * half);
        spread += reach * reach * spreadShare;
    }
    return {Inverse(body.Rotation) * (box.Center - body.Position), spread, half.x * half.y * half.z};
}

Vec3 SpinBetween(Quat from, Quat to) {
    const Quat turn = to * Inverse(from);
    // A quaternion and its negative are the same turn; flipping by w picks the shorter way, so 270
    // degrees become 90 the other way.
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * Sign(turn.w);
    return Normalized(axis) * (2 * std::atan2(Length(axis), std::abs(turn.w)) / Time::Step);
}

}

Body::Body(RigidBody& owner) : Owner(owner), Solid(0, nullptr, nullptr) {
    Solid.setFlags(0);
}

Vec3 Body::InverseInertia() const {
    return FreeAxes(Locks) / Inertia;
}

Vec3 Body::SpinFrom(Vec3 angularImpulse) const {
    return Rotation * (InverseInertia() * (Inverse(Rotation) * angularImpulse));
}

void Body::ApplyImpulse(Vec3 impulse, Vec3 point) {
    Velocity += impulse / Mass;
    Spin += SpinFrom(Cross(point - Position, impulse));
}

float Body::Response(Vec3 point, Vec3 direction) const {
    const Vec3 lever = Cross(point - Position, direction);
    return 1 / Mass + Dot(lever, SpinFrom(lever));
}

Body& Body::IslandLeader() {
    // Needs `Island` set, with the leader pointing at itself; the loop also shortens the path for
    // later searches.
    Body* leader = this;
    while (leader->Island != leader) leader = leader->Island = leader->Island->Island;
    return *leader;
}

void Body::PlaceAt(const Pose& pose) {
    Seen = pose;
    WheelsAreProbed = false;
    Rotation = Normalized(pose.Rotation);
    Position = pose.Position + Rotation * Center;
}

void Body::UpdateMass() {
    MassIsStale = false;
    std::vector<Lump> lumps;
    for (const Proxy* proxy : Proxies) {
        if (!proxy->IsTrigger && proxy->Leaf) lumps.push_back(LumpOf(proxy->Form, Seen));
    }
    // Without solid colliders, a spread of 0.5 along each axis makes the gyration 1, so the
    // inertia equals the mass.
    if (lumps.empty()) lumps.push_back({{}, Vec3(0.5f), 1});

    float volume = 0;
    Vec3 middle{}, spread{};
    for (const Lump& lump : lumps) volume += lump.Volume;
    for (const Lump& lump : lumps) middle += lump.Center * (lump.Volume / volume);
    for (const Lump& lump : lumps) {
        // Mass away from the middle adds its squared offset: two equal lumps at -1 and 1 on X add
        // 1 to the X spread, which resists turning about Y and Z.
        const Vec3 offset = lump.Center - middle;
        spread += (lump.Spread + offset * offset) * (lump.Volume / volume);
    }
    const Vec3 gyration{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
    Inertia = GivenInertia.value_or(glm::max(gyration, Square(SmallestGyration)) * Mass);
    Center = GivenCenter.value_or(middle);
    PlaceAt(Seen);
}

void Body::Stop() {
    Velocity = Spin = {};
    Pending = {};
    TargetPosition.reset();
    TargetRotation.reset();
}

void Body::Accelerate() {
    if (IsKinematic) {
        const Quat rotation = TargetRotation.value_or(Rotation);
        // Chosen so that one full step lands on the target. That target is for the object's
        // origin, so the turned `Center` is added; with no target at all the body stands still.
        Velocity = VelocityBefore = (TargetPosition.value_or(Origin()) + rotation * Center - Position) / Time::Step;
        Spin = SpinBetween(Rotation, rotation);
        return;
    }
    VelocityBefore = Velocity;
    if (UsesGravity) Velocity += Gravity * Time::Step;
    Velocity += Pending.Impulse / Mass + Pending.VelocityChange;
    Spin += SpinFrom(Pending.AngularImpulse) + Pending.SpinChange;
    Pending = {};
    // Drag comes after the pushes and so damps them too; where drag times step exceeds 1 the body
    // stops instead of reversing.
    Velocity = ClampLength(Velocity * std::max(0.f, 1 - Owner.Drag * Time::Step), FastestSpeed);
    Spin *= std::max(0.f, 1 - Owner.AngularDrag * Time::Step);
    LimitSpin();
}

void Body::LimitSpin() {
    if (Locks != RotationLocks{}) Spin = Rotation * (FreeAxes(Locks) * (Inverse(Rotation) * Spin));
    Spin = ClampLength(Spin, Owner.MaxAngularSpeed);
}

void Body::Advance() {
    const float seconds = Time::Step * Progress;
    Position += Velocity * seconds;
    if (Spin != Vec3{}) Rotation = Normalized(AngleAxis(Length(Spin) * seconds * RadToDeg, Spin) * Rotation);
    // Locked axes turn with the body, so the spin is trimmed again to the new rotation.
    LimitSpin();
}

}
