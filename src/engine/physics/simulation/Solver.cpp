/*
 * Runs one batch of contacts and joints through Bullet's solver and brings the results back. Solve
 * copies the state of the bodies into their Bullet objects, turns each pair into a manifold seeded
 * with the impulses of its last solve, and afterwards reads impulses into the pairs and motion
 * into the bodies. The lists it fills are emptied before it returns, so nothing but the reused
 * manifolds and the impulses kept in the pairs carries over to the next call.
 */
#include "engine/physics/simulation/Solver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/geometry/Bullet.h"
#include "engine/scene/time/Time.h"

namespace Engine::Physics {
namespace {

constexpr float RestingDepth = 0.002f;
constexpr float SlowestBounce = 1.5f;  ///< Metres per second.
constexpr float SamePoint = 0.05f;
/// Deeper overlaps are undone at the pace of this one.
constexpr float DeepestOverlap = 0.4f;

// Points are matched by place, not by index, since their order may change between steps. A point 3
// cm from its old offset keeps its impulse; one 6 cm away starts from zero.
float LastImpulseAt(const Pair& pair, Vec3 offset) {
    for (const Pair::Load& load : pair.Loads) {
        if (LengthSquared(load.Offset - offset) < Square(SamePoint)) return load.Impulse;
    }
    return 0;
}

// Contact i of the manifold is Touches[i], as Describe laid them out. Offsets are taken from A's
// position, so this has to run before Solve writes the new positions back. The pair's total is
// added to, not reset.
void ReadImpulses(const btPersistentManifold& manifold, Pair& pair) {
    pair.Loads.clear();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const float impulse = manifold.getContactPoint(i).m_appliedImpulse;
        pair.Loads.push_back({pair.Touches[i].Point - pair.A->Body->Position, impulse});
        pair.Impulse += pair.Touches[i].Normal * impulse;
    }
}

}

Solver::Solver() : scenery(0, nullptr, nullptr) {
    settings.m_timeStep = Time::Step;
    settings.m_linearSlop = RestingDepth;
    settings.m_erp2 = 0.4f;
    // Overlaps are undone by moving the bodies, never by giving them speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_restitutionVelocityThreshold = SlowestBounce;
    // Bullet stops early once its residual falls this low, so the iteration count passed to Solve
    // is an upper limit.
    settings.m_leastSquaresResidualThreshold = 1e-8f;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Solver::Solve(std::span<Pair* const> pairs, std::span<Link* const> links, int iterations) {
    if (pairs.empty() && links.empty()) return;
    // Resizing may move the manifolds, so it has to happen before manifoldList takes their
    // addresses.
    if (manifolds.size() < pairs.size()) manifolds.resize(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Describe(*pairs[i], manifolds[i]);
        manifoldList.push_back(&manifolds[i]);
    }
    for (Link* link : links) {
        // A body held by a joint alone is in no pair, so both ends are entered here.
        Enter(&link->Own());
        Enter(&link->Connected());
        constraints.push_back(&link->PreparedConstraint());
    }

    settings.m_numIterations = iterations;
    solver.solveGroup(solids.data(), static_cast<int>(solids.size()), manifoldList.data(),
                      static_cast<int>(manifoldList.size()), constraints.data(), static_cast<int>(constraints.size()),
                      settings, nullptr, nullptr);

    for (std::size_t i = 0; i < pairs.size(); ++i) ReadImpulses(manifolds[i], *pairs[i]);
    for (Body* body : bodies) {
        // Kinematic bodies need this too, or the next Enter would skip copying their state.
        body->InSolver = false;
        if (body->IsKinematic) continue;
        body->Velocity = FromBullet(body->Solid.getLinearVelocity());
        body->Spin = FromBullet(body->Solid.getAngularVelocity());
        body->Position = FromBullet(body->Solid.getWorldTransform().getOrigin());
        if (body->Locks == RotationLocks{}) body->Rotation = FromBullet(body->Solid.getWorldTransform().getRotation());
    }
    bodies.clear();
    solids.clear();
    manifoldList.clear();
    constraints.clear();
}

btRigidBody& Solver::Enter(Body* body) {
    if (!body) return scenery;
    btRigidBody& solid = body->Solid;
    // A body in ten pairs is copied and listed once; later calls just return its solid.
    if (std::exchange(body->InSolver, true)) return solid;

    solid.setWorldTransform(ToBullet(body->Position, body->Rotation));
    // The order matters: setMassProps overwrites both the inverse inertia and the static flag, and
    // the world inertia tensor is built from the transform and the inverse inertia set before it.
    solid.setMassProps(body->IsKinematic ? 0 : body->Mass, {0, 0, 0});
    solid.setCollisionFlags(body->IsKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    if (!body->IsKinematic) solid.setInvInertiaDiagLocal(ToBullet(body->InverseInertia()));
    solid.updateInertiaTensor();
    solid.setLinearVelocity(ToBullet(body->Velocity));
    solid.setAngularVelocity(ToBullet(body->Spin));
    solid.setWorldArrayIndex(static_cast<int>(solids.size()));
    bodies.push_back(body);
    solids.push_back(&solid);
    return solid;
}

void Solver::Describe(const Pair& pair, btPersistentManifold& manifold) {
    const btRigidBody& first = Enter(pair.A->Body);
    manifold.setBodies(&first, &Enter(pair.B->Body));
    manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
    // A Bullet manifold has room for four points, so a pair must not bring more.
    manifold.setNumContacts(static_cast<int>(pair.Touches.size()));
    const PhysicsMaterial material = Combine(pair.A->Collider.Material, pair.B->Collider.Material);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const Gap& touch = pair.Touches[i];
        btManifoldPoint& point = manifold.getContactPoint(i);
        // An overlap of 1 m goes in as -0.4, while a gap of 0.01 passes unchanged.
        point =
            btManifoldPoint({0, 0, 0}, {0, 0, 0}, ToBullet(touch.Normal), std::max(touch.Distance, -DeepestOverlap));
        point.m_positionWorldOnA = ToBullet(Reversed(touch).Point);
        point.m_positionWorldOnB = ToBullet(touch.Point);
        point.m_combinedFriction = material.Friction;
        point.m_combinedRestitution = material.Bounce;
        // Starting from the last impulse lets a resting stack settle over several steps instead of
        // from nothing in each.
        point.m_appliedImpulse = LastImpulseAt(pair, touch.Point - pair.A->Body->Position);
    }
}

}
