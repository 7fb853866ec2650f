#include "game/world/respawners/WalkerRespawner.h"

#include "game/npc/BaseNPC.h"
#include "game/npc/calm/PedestrianHumanoidController.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {

void WalkerRespawner::KeepWalking() {
    using enum BaseNPC::NPCControllerType;
    const Ref<BaseNPC> npc = controlledObject ? controlledObject->Get<BaseNPC>() : nullptr;
    if (!npc || !npc->IsLive() || npc->CurrentControllerType() != Simple) return;

    if (!Round.empty()) {
        FollowRound(*npc->CurrentController().As<SimpleHumanoidController>());
    } else if (TrafficManager::Instance()->FindClosestPedestrianPoint(npc->Object().Position())) {
        npc->ChangeController(Pedestrian);
    }
}

void WalkerRespawner::FollowRound(SimpleHumanoidController& walker) {
    // The next point is given before he reaches this one, so that he rounds it without a halt.
    constexpr float Lead = 0.4f;

    const Vec3 position = controlledObject->Position();
    if (walker.MovePoint != Round[goal]) {
        // Newly spawned, or calm again after a flight.
        const auto nearest = std::ranges::min_element(Round, {}, [&](Vec3 point) { return Distance(point, position); });
        goal = nearest - Round.begin();
    }

    stayingTime = walker.IsMoving() ? 0 : stayingTime + slowUpdateProc.DeltaTime();
    const bool givesUp = stayingTime > PedestrianHumanoidController::StayTimeout;
    if (givesUp) backwards = !backwards;
    if (givesUp || Distance(position, Round[goal]) < walker.StoppingDistance + Lead) {
        goal = (goal + (backwards ? Round.size() - 1 : 1)) % Round.size();
        stayingTime = 0;
    }
    walker.SetMovePoint(Round[goal]);
}

}
