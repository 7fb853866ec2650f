#include "game/world/respawners/WalkerRespawner.h"

#include "game/camera/CameraManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/calm/PedestrianHumanoidController.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

constexpr Vec3 Head{0, 1.7f, 0};
constexpr float LeavingMargin = 20;  ///< Metres beyond the live radius, so that nobody comes and goes at its edge.

std::optional<Vec3> Eye() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras || !cameras->RenderCamera) return std::nullopt;
    return cameras->RenderCamera->Object().Position();
}

bool IsSeen(Vec3 feet) {
    const CameraManager& cameras = *CameraManager::Instance();
    return cameras.IsInCameraFrustrum(feet) || cameras.IsInCameraFrustrum(feet + Head);
}

}

void WalkerRespawner::OnCreated() {
    constexpr float AwayCheckPeriod = 1;  ///< Seconds.
    ObjectRespawner::OnCreated();
    // A repeating call goes on while the respawner is switched off.
    if (LiveRadius < Infinity) Every(AwayCheckPeriod, AwayCheckPeriod, &WalkerRespawner::LeaveWhileAway);
}

void WalkerRespawner::KeepWalking() {
    using enum BaseNPC::NPCControllerType;
    if (!controlledObject) {
        ComeBackUnseen();
        return;
    }
    const Ref<BaseNPC> npc = controlledObject->Get<BaseNPC>();
    if (!npc || !npc->IsLive() || LeaveUnseen(*npc) || npc->CurrentControllerType() != Simple) return;

    const bool lanesAreKnown = (Round.empty() || LanesLater) &&
                               TrafficManager::Instance()->FindClosestPedestrianPoint(npc->Object().Position());
    if (lanesAreKnown) {
        npc->ChangeController(Pedestrian);
    } else if (!Round.empty()) {
        FollowRound(*npc->CurrentController().As<SimpleHumanoidController>());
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

void WalkerRespawner::SpawnIfLive() {
    if (!IsLive()) return;
    // Seen or not: his sector has just come alive, or the scene has just begun.
    const std::optional<Vec3> eye = Eye();
    if (!eye || Distance(*eye, Object().Position()) <= LiveRadius) {
        Spawn();
    } else {
        awaitsArrival = !controlledObject;
    }
}

void WalkerRespawner::ComeBackUnseen() {
    // The streets stay empty while the player rides the metro, as they are emptied when he goes down.
    if (PlayerInteractionsManager::IsPlayerInMetro()) return;
    const std::optional<Vec3> eye = Eye();
    if (!eye) return;
    const float distance = Distance(*eye, Object().Position());
    if (distance > LiveRadius) {
        awaitsArrival = true;
        return;
    }
    if (std::exchange(awaitsArrival, false)) {
        Spawn();
        return;
    }
    if (distance < UnseenDistance) return;
    // Kept out of a street that the player looks down, its homes ahead would stay empty until walkers came into it.
    if (distance <= SpeckDistance && IsSeen(Object().Position())) return;
    Spawn();
}

void WalkerRespawner::LeaveWhileAway() {
    if (IsLive() || !controlledObject) return;
    const Ref<BaseNPC> npc = controlledObject->Get<BaseNPC>();
    if (npc && npc->IsLive()) LeaveUnseen(*npc);
}

bool WalkerRespawner::LeaveUnseen(const BaseNPC& npc) {
    using enum BaseNPC::NPCControllerType;
    // One who is busy (fleeing, fighting, lying) stays, however far.
    if (npc.CurrentControllerType() != Simple && npc.CurrentControllerType() != Pedestrian) return false;
    const std::optional<Vec3> eye = Eye();
    const Vec3 feet = npc.Object().Position();
    if (!eye || Distance(*eye, feet) <= LiveRadius + LeavingMargin || IsSeen(feet)) return false;
    PoolManager::Instance()->ReturnToPool(npc.Object());
    return true;
}

}
