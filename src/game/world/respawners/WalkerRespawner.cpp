#include "game/world/respawners/WalkerRespawner.h"

#include "game/camera/CameraManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/calm/PedestrianHumanoidController.h"
#include "game/world/roads/RoadPoint.h"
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

/// Metres from the point to the line through the lane, on the ground.
float OffLane(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 along = Normalized(Flat(end - start)), off = Flat(point - start);
    return Length(off - along * Dot(off, along));
}

/// A leg of the sidewalk lanes that goes on the way he is walking, on the lane nearest to him. Lanes keep to the
/// right of the way, as the halves of his round do, so that he goes on along his half and passes those who come the
/// other way; a leg chosen without regard to his way could turn him about and send him across the walk into the path
/// of whoever walks the other half.
struct Leg {
    const RoadPoint* From = nullptr;
    const RoadPoint* To = nullptr;
    int Line = 1;
};

std::optional<Leg> LegAhead(const RoadPoint& nearest, Vec3 feet, Vec3 forward) {
    std::optional<Leg> best;
    float bestAlong = 0;
    const auto consider = [&](const RoadPoint& from, const RoadPoint& to) {
        const float along = Dot(Normalized(Flat(to.Point - from.Point)), forward);
        // Its end must lie ahead of him, or he would turn about to reach it.
        if (along <= bestAlong || Dot(Flat(to.Point - feet), forward) <= 0) return;
        bestAlong = along;
        best = Leg{&from, &to, 1};
    };
    for (const RoadLink& link : nearest.RoadLinks) {
        consider(nearest, *link.Link);
        consider(*link.Link, nearest);
    }
    if (!best) return std::nullopt;

    float nearestLane = Infinity;
    for (int line = 1; line <= best->To->LineCount; ++line) {
        Vec3 start, end;
        TrafficManager::Instance()->CalcTargetSidewalkPoint(best->From, best->To, line, start, end);
        if (const float off = OffLane(feet, start, end); off < nearestLane) {
            nearestLane = off;
            best->Line = line;
        }
    }
    return best;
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
        TakeToTheLanes(*npc);
    } else if (!Round.empty()) {
        FollowRound(*npc->CurrentController().As<SimpleHumanoidController>());
    }
}

void WalkerRespawner::TakeToTheLanes(BaseNPC& npc) {
    const Ref<PedestrianHumanoidController> walker =
        npc.ChangeController(BaseNPC::NPCControllerType::Pedestrian).As<PedestrianHumanoidController>();
    if (!walker) return;
    const Vec3 feet = npc.Object().Position(), forward = Normalized(Flat(npc.Object().Forward()));
    const RoadPoint* nearest = TrafficManager::Instance()->FindClosestPedestrianPoint(feet);
    if (!nearest) return;
    if (const std::optional<Leg> leg = LegAhead(*nearest, feet, forward)) {
        walker->InitPedestrianPath(leg->From, leg->To, leg->Line);
    }
}

void WalkerRespawner::FollowRound(SimpleHumanoidController& walker) {
    // The next point is given before he reaches this one, so that he rounds it without a halt.
    constexpr float Lead = 0.4f;

    const Vec3 position = controlledObject->Position();
    if (walker.MovePoint != Round[goal]) {
        // Newly spawned, or calm again after a flight: on to the end of the leg he is on, the way he goes round, not
        // to the nearest corner, which may lie behind him.
        const std::size_t count = Round.size();
        std::size_t leg = 0;
        float nearest = Infinity;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 from = Round[i], along = Round[(i + 1) % count] - from;
            const float share = std::clamp(Dot(position - from, along) / std::max(Dot(along, along), 1e-6f), 0.f, 1.f);
            if (const float off = Distance(position, from + along * share); off < nearest) {
                nearest = off;
                leg = i;
            }
        }
        goal = backwards ? leg : (leg + 1) % count;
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
