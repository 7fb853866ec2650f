#pragma once

#include "game/core/SlowUpdateProc.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Game {

class SimpleHumanoidController;

/// Sets its person walking whenever he would stand about. Traffic brings its pedestrians late and from far away;
/// these are there already.
class WalkerRespawner : public ObjectRespawner {
public:
    /// A closed round of straight, clear legs. Without one he takes to the sidewalk lanes, once traffic has set up.
    std::vector<Vec3> Round;

protected:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void KeepWalking();
    void FollowRound(SimpleHumanoidController& walker);

    SlowUpdateProc slowUpdateProc{[this] { KeepWalking(); }, 0.1f};
    std::size_t goal = 0;
    bool backwards = false;
    float stayingTime = 0;
};

}
