#pragma once

#include "game/core/SlowUpdateProc.h"
#include "game/npc/calm/SimpleHumanoidController.h"

namespace Game {

class RoadPoint;

/// A calm NPC that walks the sidewalk lanes, and turns back when its way stays blocked.
class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;  ///< Seconds.

    /// Sets out from the nearest sidewalk point of the sector; without one it stands.
    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;
    /// `line` counts from 1.
    void InitPedestrianPath(const RoadPoint* fromPoint, const RoadPoint* toPoint, int line);

protected:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void FollowRoute();
    void HeadForLaneEnd();

    SlowUpdateProc slowUpdateProc{[this] { FollowRoute(); }, 0.5f};
    const RoadPoint* currentFromPoint = nullptr;  ///< The traffic manager's, for as long as the scene lasts.
    const RoadPoint* currentToPoint = nullptr;
    int currentLine = 1;
    float stayingTime = 0;
};

}
