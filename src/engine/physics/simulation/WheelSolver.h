#pragma once

#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/physics/simulation/Stage.h"

namespace Engine::Physics {

/// Springs and tyres, as impulses that are solved together for each vehicle. Every force is taken at the end of the
/// step, so no stiffness, brake torque or standstill can make them overshoot.
class WheelSolver {
public:
    /// Finds the ground under the wheels of a body as it stands now.
    void Probe(Body& body, const Stage& stage);
    /// Needs a probe since the body last moved.
    void Solve(Body& body);

private:
    /// One direction in which the ground pushes on a tyre.
    struct Row {
        Vec3 Direction;
        float Response;
        float Impulse = 0;
    };
    struct Patch {
        WheelCollider* Wheel;
        Vec3 Point;
        float FreeSpin;  ///< With the motor's push but before brake and ground.
        Row Support, Along, Across;
    };

    void Probe(WheelCollider& wheel) const;
    static Patch PatchOf(WheelCollider& wheel, const Body& body, float freeSpin);
    /// The speed that the point would have along the row without the row's own impulse.
    static float FreeSpeed(const Body& body, const Patch& patch, const Row& row);
    static void SetImpulse(Body& body, const Patch& patch, Row& row, float impulse);
    static void SolveSpring(Body& body, Patch& patch);
    static void SolveRolling(Body& body, Patch& patch);
    static void SolveCornering(Body& body, Patch& patch);

    std::vector<const Proxy*> grounds;  ///< Near the vehicle being probed.
    std::vector<Patch> patches;
};

}
