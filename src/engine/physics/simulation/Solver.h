/*
 * Solves a batch of pairs and links per call, keeping Bullet's solver and the working lists
 * between calls so that their memory is reused.
 */
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>
#include <vector>

#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Pair.h"

namespace Engine::Physics {

/// Hands contacts and joints to Bullet's solver, and takes back velocities and impulses.
class Solver {
public:
    Solver();

    void Solve(std::span<Pair* const> pairs, std::span<Link* const> links, int iterations);

private:
    btRigidBody& Enter(Body* body);
    void Describe(const Pair& pair, btPersistentManifold& manifold);

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    // Takes the place of a missing body; its mass is zero, so no impulse moves it.
    btRigidBody scenery;
    std::vector<Body*> bodies;
    std::vector<btCollisionObject*> solids;
    // Grows to the largest batch and never shrinks.
    std::vector<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> manifoldList;
    std::vector<btTypedConstraint*> constraints;
};

}
