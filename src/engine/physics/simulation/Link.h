#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/Joint.h"
#include "engine/physics/simulation/Body.h"

namespace Engine::Physics {

/// A live joint as the simulation knows it.
struct Link {
    Link(const Joint& joint, RigidBody& own);

    /// Both bodies are in the simulation. Nothing else may be used while they are not.
    bool Holds() const { return own && connected && own->AsBody().IsLive && connected->AsBody().IsLive; }
    Body& Own() const { return own->AsBody(); }
    Body& Connected() const { return connected->AsBody(); }

    btTypedConstraint& PreparedConstraint();
    /// Draws the joint's own body back to its anchor where the solver has let it slip.
    void CloseUp() const;

private:
    Ref<RigidBody> own, connected;
    Pose ownFrame, connectedFrame;  ///< From each object's origin.
    btGeneric6DofSpring2Constraint constraint;
};

}
