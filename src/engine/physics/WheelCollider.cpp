/*
 * Enters a wheel in the `Wheels` of the body that carries it, and reports its pose and speed.
 * Mount and Unmount alternate through activation, reparenting and deactivation, so the body lists
 * the wheel once.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/base/Log.h"
#include "engine/physics/simulation/Body.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

float WheelCollider::Rpm() const {
    return spin * 60 / (2 * Pi);
}

// A negative drop counts as zero, which keeps a bottomed-out wheel at the top of its travel.
Pose WheelCollider::WorldPose() const {
    return {Object().TransformPoint(Center) - Object().Up() * std::max(drop, 0.f),
            Object().Rotation() * Euler(spinAngle, Turn(), 0)};
}

void WheelCollider::OnActivated() {
    grounded = false;
    drop = SuspensionDistance / 2;
    spin = 0;
    Mount();
    if (!carrier) Log::Error("The wheel {} has no rigid body above it", Object().Path());
}

void WheelCollider::OnDeactivated() {
    grounded = false;
    Unmount();
}

void WheelCollider::OnReparented() {
    // Comes first, while `carrier` still names the old body.
    Unmount();
    Mount();
}

void WheelCollider::Mount() {
    carrier = Object().GetInParents<RigidBody>();
    if (!carrier) return;
    carrier->AsBody().Wheels.push_back(this);
    carrier->AsBody().WheelsAreProbed = false;
    carrier->WakeUp();
}

void WheelCollider::Unmount() {
    if (!carrier) return;
    std::erase(carrier->AsBody().Wheels, this);
    carrier->WakeUp();
}

}
