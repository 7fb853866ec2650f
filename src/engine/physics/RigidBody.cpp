/*
 * Gives scene code access to the Physics::Body that each RigidBody owns. Setters check their
 * value, write it straight into that body and then tell the stage what changed, mostly only while
 * the body is live; before that, the values wait in the body until OnActivated adds it. Forces are
 * not applied here but summed in `Pending`. Getters whose result depends on colliders go through
 * Current, which has the stage catch up first.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Log.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/time/Time.h"

namespace Engine {

using Physics::TheStage;

namespace {

// The floor for the mass and for each part of a given inertia, which keeps both above zero.
constexpr float LightestMass = 1e-4f;

// With LastsAStep this splits the four modes by two questions. Force heeds the mass and lasts a
// step, Acceleration ignores it and lasts a step, Impulse heeds it and acts at once,
// VelocityChange ignores it and acts at once.
bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}
bool LastsAStep(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

}

RigidBody::RigidBody(float mass) : body(std::make_unique<Physics::Body>(*this)) {
    // The floor stands first in std::max, so a mass of NaN also yields the floor.
    body->Mass = std::max(LightestMass, mass);
}

// Defined here because the unique_ptr needs the complete Body to delete it, and the header only
// declares that type.
RigidBody::~RigidBody() = default;

float RigidBody::Mass() const {
    return body->Mass;
}

void RigidBody::SetMass(float kilograms) {
    if (!Accepts(std::isfinite(kilograms), "mass")) return;
    body->Mass = std::max(LightestMass, kilograms);
    NoteReshaped();
}

bool RigidBody::UsesGravity() const {
    return body->UsesGravity;
}

void RigidBody::SetUseGravity(bool value) {
    if (std::exchange(body->UsesGravity, value) != value) WakeUp();
}

bool RigidBody::IsKinematic() const {
    return body->IsKinematic;
}

void RigidBody::SetKinematic(bool value) {
    // A repeated value has to leave here, or it would stop a moving body.
    if (std::exchange(body->IsKinematic, value) == value) return;
    body->Stop();
    body->Lags = false;
    if (body->IsLive) TheStage().NoteAltered(*body);
}

RotationLocks RigidBody::Locks() const {
    return body->Locks;
}

void RigidBody::SetLocks(RotationLocks locks) {
    if (std::exchange(body->Locks, locks) != locks) WakeUp();
}

Vec3 RigidBody::CenterOfMass() const {
    // The argument of value_or is evaluated even when a centre was given, so a live body makes the
    // stage catch up either way.
    return body->GivenCenter.value_or(Current().Center);
}

void RigidBody::SetCenterOfMass(Vec3 offset) {
    if (!Accepts(IsFinite(offset), "centre of mass")) return;
    body->GivenCenter = offset;
    NoteReshaped();
}

void RigidBody::ResetCenterOfMass() {
    body->GivenCenter.reset();
    NoteReshaped();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    // The scale is left out on purpose: at (0, 2, 0), unrotated and scaled by 3, an offset of (0,
    // 0.5, 0) gives (0, 2.5, 0).
    return Object().Position() + Object().Rotation() * CenterOfMass();
}

Vec3 RigidBody::Inertia() const {
    return body->GivenInertia.value_or(Current().Inertia);
}

void RigidBody::SetInertia(Vec3 inertia) {
    if (!Accepts(IsFinite(inertia), "inertia")) return;
    body->GivenInertia = glm::max(inertia, LightestMass);
    NoteReshaped();
}

void RigidBody::ResetInertia() {
    body->GivenInertia.reset();
    NoteReshaped();
}

Vec3 RigidBody::Velocity() const {
    return body->Velocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    SetMotion(body->Velocity, velocity, "velocity");
}

Vec3 RigidBody::AngularVelocity() const {
    return body->Spin;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    SetMotion(body->Spin, velocity, "angular velocity");
}

void RigidBody::SetMotion(Vec3& motion, Vec3 value, const char* what) {
    if (!Accepts(IsFinite(value), what) || body->IsKinematic) return;
    motion = value;
    // Writing zero leaves a sleeping body asleep.
    if (value != Vec3{}) WakeUp();
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
    // With a spin of (0, 2, 0), a point 3 along x from the centre of mass gains (0, 0, -6).
    return body->Velocity + Cross(body->Spin, worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    Push(force, mode, body->Pending.Impulse, body->Pending.VelocityChange);
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Object().TransformDirection(force), mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Checked before anything is added; otherwise a bad point would leave the push applied and
    // only its torque refused.
    if (!Accepts(IsFinite(force + worldPoint), "force")) return;
    AddForce(force, mode);
    // A mode that ignores the mass still has to turn the body by its inertia, so its torque is
    // scaled up to a true one. For mass 10, an acceleration of 2 at a right-angled lever of 3
    // gives 60, passed on as a Force.
    const Vec3 torque = Cross(worldPoint - WorldCenterOfMass(), force) * (IgnoresMass(mode) ? body->Mass : 1);
    AddTorque(torque, LastsAStep(mode) ? ForceMode::Force : ForceMode::Impulse);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    Push(torque, mode, body->Pending.AngularImpulse, body->Pending.SpinChange);
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Object().TransformDirection(torque), mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Vec3 center = WorldCenterOfMass();
    // At distance 4 of radius 10 the share is 0.6. Beyond the radius it is 0, and Push drops the
    // zero force without waking the body. A radius of zero or less gives the full force at any
    // distance.
    const float share = radius > 0 ? std::max(0.f, 1 - Distance(center, origin) / radius) : 1;
    const Vec3 away = center - (origin + Axis::Down * lift);
    AddForce((Approximately(away, Vec3{}) ? Axis::Up : Normalized(away)) * (force * share), mode);
}

void RigidBody::MovePosition(Vec3 position) {
    if (!Accepts(IsFinite(position), "position")) return;
    if (!body->IsKinematic || !body->IsLive) return Object().SetPosition(position);
    body->TargetPosition = position;
    WakeUp();
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!Accepts(IsFinite(rotation), "rotation")) return;
    if (!body->IsKinematic || !body->IsLive) return Object().SetRotation(rotation);
    body->TargetRotation = Normalized(rotation);
    WakeUp();
}

bool RigidBody::IsSleeping() const {
    return !body->IsAwake;
}

void RigidBody::Sleep() {
    // Current catches up first, so that earlier changes are taken in before the body is put to
    // sleep.
    Current().Stop();
    if (std::exchange(body->IsAwake, false)) TheStage().DropSleepers();
}

void RigidBody::WakeUp() {
    if (body->IsLive) TheStage().Wake(*body);
}

void RigidBody::OnActivated() {
    TheStage().Add(*body);
}

void RigidBody::OnDeactivated() {
    if (body->IsLive) TheStage().Remove(*body);
}

void RigidBody::OnMoved() {
    if (body->IsLive) TheStage().NoteMoved(*body);
}

bool RigidBody::Accepts(bool sound, const char* what) const {
    if (!sound) Log::Error("The {} given to the body {} is not finite", what, Object().Path());
    return sound;
}

// A body that is not live has nothing to catch up with in the stage, so its stored values are
// returned as they are.
Physics::Body& RigidBody::Current() const {
    if (body->IsLive) TheStage().CatchUp();
    return *body;
}

void RigidBody::NoteReshaped() {
    if (body->IsLive) TheStage().NoteReshaped(*body);
}

// Modes that last a step are multiplied by its length, the others count whole: with a step of
// 0.02, a Force of 50 adds 1 to `impulse`, and an Impulse of 50 adds 50.
void RigidBody::Push(Vec3 amount, ForceMode mode, Vec3& impulse, Vec3& change) {
    if (!Accepts(IsFinite(amount), "force or torque") || body->IsKinematic || amount == Vec3{}) return;
    (IgnoresMass(mode) ? change : impulse) += amount * (LastsAStep(mode) ? Time::Step : 1);
    WakeUp();
}

}
