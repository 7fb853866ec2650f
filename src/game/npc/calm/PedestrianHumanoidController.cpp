/*
 * Walks a calm NPC along sidewalk lanes by moving MovePoint, which the base class turns it toward.
 * Init picks the first two road points and a line; FollowRoute, run from the physics step through
 * the slow update, then chooses the next stretch or turns back. A null currentFromPoint means
 * there is no route, and FollowRoute does nothing.
 */
#include "game/npc/calm/PedestrianHumanoidController.h"

#include "game/npc/BaseNPC.h"
#include "game/world/roads/RoadPoint.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {

void PedestrianHumanoidController::Init(BaseNPC& controlledNPC) {
    // Goes first because it sets MovePoint to the NPC's own position, from which the search below
    // starts.
    SimpleHumanoidController::Init(controlledNPC);
    const RoadPoint* nearest = TrafficManager::Instance()->FindClosestPedestrianPoint(MovePoint);
    if (!nearest) return;
    const int line = Random::Range(0, nearest->LineCount) + 1;
    if (const RoadPoint* next = TrafficManager::BestDestinationPoint(nearest)) InitPedestrianPath(nearest, next, line);
}

void PedestrianHumanoidController::DeInit() {
    currentFromPoint = currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(const RoadPoint* fromPoint, const RoadPoint* toPoint, int line) {
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    HeadForLaneEnd();
}

void PedestrianHumanoidController::HeadForLaneEnd() {
    Vec3 laneStart;
    TrafficManager::Instance()->CalcTargetSidewalkPoint(currentFromPoint, currentToPoint, currentLine, laneStart,
                                                        MovePoint);
    stayingTime = 0;
}

void PedestrianHumanoidController::FollowRoute() {
    if (!currentFromPoint) return;
    if (ObstacleSensor->CanMove() && HasArrived()) {
        TrafficManager::Instance()->GetNextRoute(currentFromPoint, currentToPoint, currentLine);
        HeadForLaneEnd();
    }
    // The check comes before this pass adds its time. With steps of 0.5 s, nine still passes bring
    // the total to 4.5, and the tenth turns back.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        HeadForLaneEnd();
    }
    stayingTime = IsMoving() ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

}
