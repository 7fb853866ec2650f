/*
 * Gets traffic ready to spawn: reads the two road maps, sorts their points by sector, gives
 * sectors their mix of pedestrians and fills the object pools. AwakeDeferred runs these steps in a
 * fixed order, since a marker's mix spreads to neighbouring sectors only where sidewalk points are
 * known, and pooling reads the markers found just before. A sector takes its mix from the markers
 * in or around it, or else from a blend of the nearest ones and their distances.
 */
#include <algorithm>

#include "game/core/codec/OrvanSerializier.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "game/world/roads/Node.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/traffic/TrafficManager.h"
#include "game/world/traffic/VehicleDriversWeight.h"

namespace Game {
namespace {

constexpr int PedestrianPoolSize = 2;
constexpr int PoolSize = 5;
/// A sector far from all markers blends this many of them, and any as near as the last.
constexpr size_t MarkersBlended = 3;

int SectorOf(const CivilianWeightObject& marker) {
    return SectorManager::Instance()->GetSector(marker.Object().Position());
}

// Empty prefabs are passed over, so callers may hand in optional parts unchecked.
void MakePool(const Template& prefab) {
    if (prefab) PoolManager::Instance()->InitPoolingPrefab(prefab, PoolSize);
}

void MakePoolsForPedestrian(const Template& prefab) {
    const Ref<BaseNPC> npc = prefab.Prototype().Get<BaseNPC>();
    if (!npc) return;
    MakePool(prefab);
    for (const BaseNPC::NPCControllerLink& link : npc->Controllers) MakePool(link.Controller);
}

void MakePoolsForPuppet(const Template& prefab) {
    const Ref<DummyDriver> puppet = prefab.Prototype().Get<DummyDriver>();
    if (!puppet) return;
    for (const Template& part : {prefab, puppet->DriverModel, puppet->DriverNPC}) MakePool(part);
}

// The parts may be empty, but the vehicle itself and its status are dereferenced and must exist.
void MakePoolsForVehicle(const TemplateOf<DrivableVehicle>& vehicle) {
    MakePool(vehicle);
    MakePool(vehicle->VehicleSpecificPrefab);
    MakePool(vehicle->VehicleControllerPrefab);
    MakePool(vehicle->GetVehicleStatus()->DestroyReplace);
}

}

void TrafficManager::AwakeDeferred() {
    if (!instance) instance = this;
    if (!SerializedMapForVehicle) Log::Error("Missing SerializedMapForVehicle");
    if (!SerializedMapForPedestrian) Log::Error("Missing SerializedMapForPedestrian");
    if (SerializedMapForVehicle) AddPoints(*SerializedMapForVehicle, sectorToRoadPoints);
    if (SerializedMapForPedestrian) AddPoints(*SerializedMapForPedestrian, sectorToSidewalkPoints);

    // UpdateTransformerSpawnRate overwrites TransformerSpawnCooldown while the player is in a fast
    // area, so the configured value is kept here for it to go back to.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    SetTransformersMaxCount(TransformersMaxCountOnHighLevel);
    civilianWeightObjects = CiviliansWeightPoints->GetAllInChildren<CivilianWeightObject>();
    InitDistribution();
    PreInitPrefabs();
    awaked = true;
}

void TrafficManager::AddPoints(const std::string& map, SectorPoints& sectorToPoint) {
    const auto points = OrvanSerializier::JSONDeserialize<std::vector<RoadPoint*>>(map, roadPoints);
    const auto isSound = [](const RoadPoint* point) {
        return point && std::ranges::all_of(point->RoadLinks, &RoadLink::Link);
    };
    // The whole map is checked before the first point is filed. A point with no links passes, but
    // a null point or a link that leads nowhere does not.
    if (!points || !std::ranges::all_of(*points, isSound)) Fail("A road map is not an array of road points");
    for (const RoadPoint* point : *points)
        sectorToPoint[SectorManager::Instance()->GetSector(point->Point)].push_back(point);
}

void TrafficManager::InitDistribution() {
    for (const Ref<CivilianWeightObject>& marker : civilianWeightObjects) {
        for (const PrefabDistribution::Chance& chance : marker->Distribution.Chances) {
            if (chance.Prefab.Prototype().Get<BaseNPC>()) {
                PoolManager::Instance()->InitPoolingPrefab(chance.Prefab, PedestrianPoolSize);
            } else {
                Log::Error("Weight object '{0}' contains not suitable prefab = {1}", marker->Object().Name,
                           chance.Prefab.Name());
            }
        }
        SpreadMixOf(*marker);
    }
    // Sectors that no marker has reached are filled last, so that a blend never takes the place of
    // a mix from a marker close by.
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sectorToPedestrianDestribution.contains(sector)) continue;
        const PrefabDistribution& mix = sectorToPedestrianDestribution[sector] = BlendNearestMixes(sector);
        if (DebugShowLines) Log::Info("Sector #{0}\n{1}", sector, mix.GetStatusForLog());
    }
}

void TrafficManager::SpreadMixOf(const CivilianWeightObject& marker) {
    const int home = SectorOf(marker);
    // A home sector that an earlier marker has already reached keeps the mix it has, as
    // try_emplace changes nothing then; the neighbours below average instead.
    sectorToPedestrianDestribution.try_emplace(home, marker.Distribution);
    for (int sector : SectorManager::Instance()->GetAroundSectors(home)) {
        if (!sectorToSidewalkPoints.contains(sector)) continue;
        const auto [mix, isFirst] = sectorToPedestrianDestribution.try_emplace(sector, marker.Distribution);
        if (!isFirst)
            mix->second = PrefabDistribution::AverageDistribution(std::array{mix->second, marker.Distribution});
    }
}

PrefabDistribution TrafficManager::BlendNearestMixes(int sector) const {
    PrefabDistribution::Distances mixes;
    std::vector<float> distances;
    for (const Ref<CivilianWeightObject>& marker : civilianWeightObjects) {
        distances.push_back(SectorManager::Instance()->DistanceInSectors(sector, SectorOf(*marker)));
        mixes.emplace_back(&marker->Distribution, distances.back());
    }
    if (distances.size() >= MarkersBlended) {
        // Sorting parts the distances from their markers, which is why each mix carries its own.
        // The third smallest is then the limit: of 1, 2, 2, 2 and 5 it is 2, so four mixes stay.
        // With fewer than three markers nothing is dropped.
        std::ranges::sort(distances);
        std::erase_if(mixes, [&](const auto& mix) { return mix.second > distances[MarkersBlended - 1]; });
    }
    return PrefabDistribution::AverageDistanceDistribution(mixes);
}

void TrafficManager::ProblemFixer() {
    for (const Ref<Node>& node : Object().GetAllInChildren<Node>()) {
        // Links are appended without clearing NodeLinks, so each run adds them again.
        for (const Ref<Node>& linked : node->Links) node->NodeLinks.push_back({linked, 0});
    }
}

void TrafficManager::PreInitPrefabs() {
    MakePool(TrafficDriverPrefab);
    MakePool(AutopilotPrefab);
    MakePool(TransformerAutopilotPrefab);
    for (const auto* vehicles :
         {&VehiclesPrefab, &CopVehiclesPrefab, &TransformerVehiclesPrefab, &OnlyPlayerVehicles}) {
        std::ranges::for_each(*vehicles, MakePoolsForVehicle);
    }
    for (const TemplateOf<DrivableVehicle>& car : TransformerVehiclesPrefab) {
        // The robot may lie inactive inside the car, so inactive children are searched too.
        if (const Ref<CarTransformer> robot = car.Prototype().GetInChildren<CarTransformer>(Inactive::Include))
            MakePoolsForPedestrian(robot->NPCRobotPrefab);
    }
    for (const Ref<CivilianWeightObject>& marker : civilianWeightObjects) {
        std::ranges::for_each(marker->Distribution.Chances, MakePoolsForPedestrian,
                              &PrefabDistribution::Chance::Prefab);
    }
    for (const auto& drivers : VehicleDriversWeight->VehicleDistributions) {
        std::ranges::for_each(drivers.Distribution.Chances, MakePoolsForPuppet, &PrefabDistribution::Chance::Prefab);
    }
}

}
