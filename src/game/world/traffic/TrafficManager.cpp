/*
 * Tops up the streets in slow, regular passes, adding at most one vehicle and one pedestrian per
 * pass while their counts are below the limits. A pass walks the active sectors and their points
 * from random starts, and the spawn method it was given decides whether a point will do. Switching
 * traffic off stops these passes from spawning and clears what is listed.
 */
#include "game/world/traffic/TrafficManager.h"

#include "engine/physics/Physics.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/world/sectors/SectorManager.h"

namespace Game {
namespace {

constexpr float SetUpDelay = 10;

/// Offers every item once, beginning at a random one, until `visit` says that it has had enough.
template <class Items, class Visitor>
bool VisitFromAnywhere(const Items& items, Visitor visit) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0, first = Random::Range(0, count); i < count; ++i) {
        // Five items begun at index 3 are offered as 3, 4, 0, 1, 2.
        if (visit(items[(first + i) % count])) return true;
    }
    return false;
}

}

void TrafficManager::OnCreated() {
    if (!instance) instance = this;
    After(SetUpDelay, &TrafficManager::AwakeDeferred);
}

void TrafficManager::OnPhysicsStep() {
    if (awaked) slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficManager::SlowUpdate() {
    // Freeing a slot has no lower bound. A count left at -2 would let in two more than the limit.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    if (currentVehicleCount < MaxCountVehicles) {
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    }
    if (currentPedestrianCount < MaxCountPedestrians) {
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    }
    UpdateTransformerSpawnRate();
}

int TrafficManager::SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, SpawnAtPoint spawnAtPoint) {
    if (countToSpawn == 0 || !isAllowedSpawnTraffic) return 0;
    SectorManager& sectors = *SectorManager::Instance();
    currentActiveSectors.clear();
    sectors.GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vec3 viewer = sectors.DynamicWorldCenter();

    int spawned = 0;
    const auto tryPoint = [&](const RoadPoint* point) {
        // Points within this distance of the viewer are skipped before the spawn method is called,
        // so nothing is placed close by.
        if (Distance(point->Point, viewer) > sectors.DynamicSectorSize() && (this->*spawnAtPoint)(point)) ++spawned;
        return spawned >= countToSpawn;
    };
    VisitFromAnywhere(currentActiveSectors, [&](int sector) {
        const auto points = sectorToPoints.find(sector);
        // True ends the walk over the sectors too; a sector without points just passes on to the
        // next.
        return points != sectorToPoints.end() && VisitFromAnywhere(points->second, tryPoint);
    });
    return spawned;
}

// The caller sets `From` and `To`. On failure `lane` still holds the last lane tried, so its
// values count only when this returns true.
bool TrafficManager::FindFreeLane(Lane& lane, LaneGeometry geometry, float radius) const {
    // Two lanes give 1 and 2; a count of zero or less gives an empty range and no free lane.
    return VisitFromAnywhere(std::views::iota(1, std::max(lane.From->LineCount, 0) + 1), [&](int line) {
        lane.Line = line;
        (this->*geometry)(lane.From, lane.To, line, lane.Start, lane.End);
        return Physics::OverlapSphere(lane.Start, radius, CollisionDetectionLayes).empty();
    });
}

void TrafficManager::AllowSpawnTraffic(bool value) {
    isAllowedSpawnTraffic = value;
    if (!value) ClearTraffic();
}

// Returning them shortens both lists, so this walks copies.
void TrafficManager::ClearTraffic() {
    // Copied before the vehicles go, so it holds everyone listed at this moment, whatever their
    // removal does to the list.
    const std::vector<Ref<BaseNPC>> npcs = spawnedNpcs;
    for (const Ref<DrivableVehicle>& vehicle : std::vector(spawnedVehicle)) vehicle->DestroyVehicle();
    for (const Ref<BaseNPC>& npc : npcs) PoolManager::Instance()->ReturnToPool(npc);
}

}
