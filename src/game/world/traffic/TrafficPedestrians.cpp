/*
 * Puts pedestrians from the pool onto sidewalk lanes and keeps the list of NPCs that traffic has
 * spawned or been handed. A spawn finds a free lane first, then draws a prefab from the mix of the
 * point's sector, and gives the NPC either a path to walk or the player as a target. What is
 * listed here is struck off again by events that run before the object goes back to the pool.
 */
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/calm/PedestrianHumanoidController.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

using ControllerType = BaseNPC::NPCControllerType;

constexpr float RoomForAPedestrian = 2;

}

bool TrafficManager::SpawnPedestrtianAtPoint(const RoadPoint* point) {
    Lane lane{point, BestDestinationPoint(point), 1};
    if (!lane.To || !FindFreeLane(lane, &TrafficManager::CalcTargetSidewalkPoint, RoomForAPedestrian)) return false;
    // The lookup has no fallback, so it relies on InitDistribution having given a mix to each
    // sector with sidewalk points. That pass only logs unsuitable prefabs and leaves them in the
    // mix, hence the test for a BaseNPC below.
    const Template prefab =
        sectorToPedestrianDestribution.at(SectorManager::Instance()->GetSector(point->Point)).GetRandomPrefab();
    if (!prefab || !prefab.Prototype().Get<BaseNPC>()) return false;

    BaseNPC& npc = *PoolManager::Instance()->GetFromPool(prefab, lane.Start).Get<BaseNPC>();
    ListNpc(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(npc, {this, [this](SceneObject&) { FreePedestrianSlot(); }});
    npc.WaterSensor->Reset();
    npc.Object().SetParent(Object());

    if (FactionsManager::Instance()->GetPlayerRelations(npc.StatusNpc->Faction) == Relations::Hostile) {
        if (const Ref<SmartHumanoidController> brain = npc.Rouse())
            brain->AddTarget(PlayerInteractionsManager::Instance()->Player());
        return true;
    }
    const auto walker = npc.ChangeController(ControllerType::Pedestrian).As<PedestrianHumanoidController>();
    npc.QuietControllerType = ControllerType::Pedestrian;
    if (walker) walker->InitPedestrianPath(lane.From, lane.To, lane.Line);
    return true;
}

void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc) {
    ++currentPedestrianCount;
    if (npc) ListNpc(*npc);
}

void TrafficManager::ListNpc(BaseNPC& npc) {
    spawnedNpcs.push_back(npc);
    PoolManager::Instance()->AddBeforeReturnEvent(
        npc, {this, [this, listed = Ref(npc)](SceneObject&) { std::erase(spawnedNpcs, listed); }});
}

void TrafficManager::CalmDownCops() {
    for (const Ref<BaseNPC>& npc : std::vector(spawnedNpcs)) {
        if (npc->StatusNpc->Faction == Faction::Police) npc->ChangeController(npc->QuietControllerType);
    }
    // A copy is walked because returning a vehicle runs the event from TakeVehicle, which erases
    // it from spawnedVehicle in the middle of the loop.
    for (const Ref<DrivableVehicle>& vehicle : std::vector(spawnedVehicle)) {
        if (vehicle->Object().GetInChildren<Autopilot>()) PoolManager::Instance()->ReturnToPool(vehicle);
    }
}

}
