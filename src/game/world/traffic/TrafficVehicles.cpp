#include "game/characters/factions/FactionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/races/Racer.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/traffic/TrafficDriver.h"
#include "game/world/traffic/TrafficManager.h"
#include "game/world/traffic/VehicleDriversWeight.h"

namespace Game {
namespace {

/// How far the player's standing with the police falls for each wanted star.
constexpr float RelationPerStar = 2;

}

bool TrafficManager::SpawnVehicleAtPoint(const RoadPoint* point) {
    Lane lane{point, BestDestinationPoint(point), 1};
    if (!lane.To) return false;
    const bool police = CheckCopsSpawn();
    const TemplateOf<DrivableVehicle>& prefab = Random::Pick(police ? CopVehiclesPrefab : VehiclesPrefab);
    if (!FindFreeLane(lane, &TrafficManager::CalcTargetPoint, prefab->VehicleSpecificPrefab->MaxLength)) return false;

    DrivableVehicle& vehicle = TakeVehicle(prefab, lane.Start);
    vehicle.Object().SetForward(lane.End - lane.Start);
    SeatPuppet(vehicle, VehicleDriversWeight->GetVehicleDriver(prefab));
    police ? StartPolice(vehicle) : StartCivil(vehicle, lane);
    return true;
}

bool TrafficManager::CheckCopsSpawn() {
    const float relation = FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police);
    maxCopsVehicle = CopsPerStar * ToInt(std::abs(relation) / RelationPerStar);
    return relation <= -RelationPerStar && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle;
}

DrivableVehicle& TrafficManager::TakeVehicle(const TemplateOf<DrivableVehicle>& prefab, Vec3 position) {
    DrivableVehicle& vehicle = PoolManager::Instance()->GetFromPool(prefab, position);
    vehicle.Object().SetParent(Object());
    spawnedVehicle.push_back(vehicle);
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, {this, [this, taken = Ref(vehicle)](SceneObject&) {
                                                                std::erase(spawnedVehicle, taken);
                                                                --currentVehicleCount;
                                                            }});
    return vehicle;
}

void TrafficManager::StartCivil(DrivableVehicle& vehicle, const Lane& lane) {
    TrafficDriver& driver = *SeatDriver(vehicle, TrafficDriverPrefab).Get<TrafficDriver>();
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {&driver, [&driver](SceneObject&) { driver.DeInit(); }});
    driver.Init(*vehicle.MainRigidbody(), *vehicle.VehiclePoints.TrafficDriverPosition, lane.From, lane.To, lane.Line);
}

void TrafficManager::StartPolice(DrivableVehicle& vehicle) {
    Autopilot& pilot = *SeatDriver(vehicle, AutopilotPrefab).Get<Autopilot>();
    TakeCopVehicleSlot();
    // An officer who got out has taken the slot along.
    const auto release = [this, pilot = Ref(pilot)](SceneObject&) {
        if (!pilot->DriverWasKilled) pilot->DriverExit ? pilot->ChangeDropedCopKillEvent() : FreeCopVehicleSlot();
        pilot->DeInit();
    };
    PoolManager::Instance()->AddBeforeReturnEvent(pilot, {this, release});
    pilot.InitChase(*vehicle.MainRigidbody());
    if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle, TrafficDriver&) {
    PoolManager::Instance()->ReturnToPool(vehicle);
}

DrivableVehicle& TrafficManager::SpawnConcreteVehicleForRace(const TemplateOf<DrivableVehicle>& drivableVehiclePrefab,
                                                             Vec3 bestPoint, std::string tag, bool withDriver) {
    DrivableVehicle& vehicle = TakeVehicle(drivableVehiclePrefab, bestPoint);
    ++currentVehicleCount;
    vehicle.Object().Tag = std::move(tag);
    if (withDriver) SeatPuppet(vehicle, VehicleDriversWeight->GetVehicleDriver(drivableVehiclePrefab));
    return vehicle;
}

void TrafficManager::AddAutopilotForRacer(Racer& racer, std::vector<Ref<SceneObject>> wayPoints, int rounds) {
    Autopilot& pilot = *SeatDriver(*racer.drivableVehicle, RacerAutopilotPrefab).Get<Autopilot>();
    PoolManager::Instance()->AddBeforeReturnEvent(pilot, {&pilot, [&pilot](SceneObject&) { pilot.DeInit(); }});
    pilot.InitRace(std::move(wayPoints), racer, rounds);
}

void TrafficManager::AddTrafficDriverForVehicle(DrivableVehicle& vehicle) {
    const auto sector = sectorToRoadPoints.find(SectorManager::Instance()->GetSector(vehicle.Object().Position()));
    if (sector == sectorToRoadPoints.end()) return;
    const RoadPoint* point = Random::Pick(sector->second);
    StartCivil(vehicle, {point, BestDestinationPoint(point), 1});
}

}
