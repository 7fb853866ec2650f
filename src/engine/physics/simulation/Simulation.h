#pragma once

#include <vector>

#include "engine/physics/simulation/Notices.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/physics/simulation/Stage.h"
#include "engine/physics/simulation/WheelSolver.h"
#include "engine/scene/World.h"

namespace Engine::Physics {

/// The physics step. Bullet supplies the search trees, the general collision tests and the constraint solver; the
/// order of work is ours, because the game needs each collider of a body to keep its own layer, material and notices.
class Simulation final : public System {
public:
    Physics::Stage Stage;
    double SecondsSpent = 0;

    void Run(Phase phase) override;

private:
    void Advance();
    void ReviewBodies();
    void ExaminePairs();
    void Examine(Pair& pair);
    void DropSeams(Pair& pair);
    void FindIslands();
    void SolveConstraints();
    void LimitProgress(Body& body);
    void MoveBodies();
    void WritePoses();
    void PostContacts();
    void PostVolumes();
    void PostVolume(Pair& pair);
    void PostVolume(Sensing& sensing, std::uint32_t layerRules);
    static void Measure(Sensing& sensing);
    /// Found out once a step for each collider; a crowd in each other's sight makes many pairs of a few colliders.
    bool HearsStays(Proxy& proxy) const;
    void PutIslandsToSleep();

    Solver solver;
    WheelSolver wheels;
    Notices notices;
    std::int64_t stepNumber = 0;
    std::vector<Pair*> examined;
    std::vector<Link*> activeLinks;
    std::vector<Gap> supports;
};

/// How many ancestors it has.
int DepthOf(const SceneObject& object);

inline Stage& TheStage() {
    return World::Service<Simulation>().Stage;
}

}
