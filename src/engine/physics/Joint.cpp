/*
 * Keeps a link in the simulation while the joint is switched on and has a connected body; a new
 * connection or new hinge limits go through Rebuild, which removes the link and makes another.
 */
#include "engine/physics/Joint.h"

#include "engine/base/Log.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::Connect(RigidBody& other) {
    connected = other;
    rest = other.Object().WorldPose().InverseTransform(Object().WorldPose());
    Rebuild();
}

void Joint::Rebuild() {
    // A joint that is off has no link to replace; OnActivated makes one later from what is set by
    // then.
    if (!IsLive()) return;
    OnDeactivated();
    OnActivated();
}

void Joint::OnActivated() {
    if (!connected) return;
    const Ref<RigidBody> own = Object().Get<RigidBody>();
    if (!own) return Log::Error("The joint {} has no rigid body", Object().Path());
    link = std::make_unique<Physics::Link>(*this, *own);
    Physics::TheStage().Add(*link);
}

void Joint::OnDeactivated() {
    if (link) Physics::TheStage().Remove(*link);
    link.reset();
}

void HingeJoint::SetLimits(AngleRange range) {
    limits = range;
    Rebuild();
}

Joint::Freedom HingeJoint::Allowed() const {
    return {HingeAxis, Perpendicular(HingeAxis), limits};
}

}
