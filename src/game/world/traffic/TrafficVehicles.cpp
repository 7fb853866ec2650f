/*
 * Spawns vehicles on road lanes and hands them to a chasing robot, the police or a civilian
 * driver, in that order of preference. SpawnVehicleAtPoint picks the kind, checks that the lane
 * has room, takes the vehicle from the pool and passes it to the matching Start method. Those
 * methods seat the driver, tie the clean-up to its return to the pool and only then set it going.
 * Race vehicles share the same pooling but get their autopilot in a separate call. Robots and
 * police each have a limit and a cooldown, which starts when a spawn reaches the limit.
 */
#include "game/characters/factions/FactionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/races/Racer.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "game/vehicles/transformer/TransformerAutopilot.h"
#include "game/world/doors/TriggerVolumes.h"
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
    const bool window = TransformerWindowOpen();
    // Asked even when a robot is chosen; the call also refreshes maxCopsVehicle from the current
    // relation.
    const bool police = CheckCopsSpawn();
    const bool robot =
        window && !TransformerVehiclesPrefab.empty() && currentTransformersCount < TransformersMaxCount();
    const TemplateOf<DrivableVehicle>& prefab = Random::Pick(robot    ? TransformerVehiclesPrefab
                                                             : police ? CopVehiclesPrefab
                                                                      : VehiclesPrefab);
    // Up to here nothing has left the pool, so a blocked lane needs no clean-up. The room asked
    // for depends on the vehicle picked, so the choice has to come first.
    if (!FindFreeLane(lane, &TrafficManager::CalcTargetPoint, prefab->VehicleSpecificPrefab->MaxLength)) return false;

    DrivableVehicle& vehicle = TakeVehicle(prefab, lane.Start);
    vehicle.Object().SetForward(lane.End - lane.Start);
    if (robot) {
        StartTransformer(vehicle);
        return true;
    }
    SeatPuppet(vehicle, VehicleDriversWeight->GetVehicleDriver(prefab));
    police ? StartPolice(vehicle) : StartCivil(vehicle, lane);
    return true;
}

bool TrafficManager::TransformerWindowOpen() const {
    constexpr float ShortestCooldown = 1;
    // Outside a fast area a configured cooldown below 1 keeps the window shut: with 0.5 it opens
    // only inside such areas, with 60 also once more than 60 has passed since the last stamp.
    return FastSpawnArea::PlayerInArea() || (deffTransformerSpawnTime >= ShortestCooldown &&
                                             Time::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown);
}

int TrafficManager::TransformersMaxCount() const {
    const int level = PlayerInfoManager::Level();
    // Whole-number division rounds down, so a full limit of 5 gives 1, 3 and 5 over the three
    // level bands, and a limit of 2 allows no robot up to level 8.
    if (level <= 8) return TransformersMaxCountOnHighLevel / 3;
    if (level <= 16) return 2 * TransformersMaxCountOnHighLevel / 3;
    return TransformersMaxCountOnHighLevel;
}

void TrafficManager::UpdateTransformerSpawnRate() {
    constexpr float FastSpawnCooldown = 1;
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? FastSpawnCooldown : deffTransformerSpawnTime;
}

void TrafficManager::ResetTransformersSpawnTime() {
    lastTransformerSpawnTime = Time::Now();
}

// A robot car has no puppet: the robot itself unfolds from it when the chase ends.
void TrafficManager::StartTransformer(DrivableVehicle& vehicle) {
    VehicleStatus& status = *vehicle.GetVehicleStatus();
    const Ref<CarTransformer> robot = vehicle.Object().GetInChildren<CarTransformer>(Inactive::Include);
    // The car gets the full health of the robot it carries, read from the prefab, so it must
    // contain a CarTransformer.
    const float health = robot->NPCRobotPrefab->StatusNpc->Health.Max;
    status.Health.Setup(health, health);
    TransformerAutopilot& pilot = *SeatDriver(vehicle, TransformerAutopilotPrefab).Get<TransformerAutopilot>();
    TakeTransformerVehicleSlot();
    PoolManager::Instance()->AddBeforeReturnEvent(pilot, {this, [this, pilot = Ref(pilot)](SceneObject&) {
                                                              FreeTransformerVehicleSlot();
                                                              pilot->DeInit();
                                                          }});
    // Pooled cars are used again, so one that goes back without a driver must not keep the
    // Transformer faction set below.
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, {&vehicle, [&vehicle](SceneObject&) {
                                                                if (!vehicle.CurrentDriver)
                                                                    vehicle.GetVehicleStatus()->Faction =
                                                                        Faction::NoneFaction;
                                                            }});
    status.Faction = Faction::Transformer;
    pilot.InitChase(*vehicle.MainRigidbody());
    if (currentTransformersCount >= TransformersMaxCount()) lastTransformerSpawnTime = Time::Now();
}

bool TrafficManager::CheckCopsSpawn() {
    const float relation = FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police);
    // Half the relation gives the stars: at -6 that is 3, and with a CopsPerStar of 2 the limit is
    // 6 cars. A friendly +6 yields the same number, but the sign test below then refuses the
    // spawn.
    maxCopsVehicle = CopsPerStar * ToInt(std::abs(relation) / RelationPerStar);
    return relation <= -RelationPerStar && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle;
}

DrivableVehicle& TrafficManager::TakeVehicle(const TemplateOf<DrivableVehicle>& prefab, Vec3 position) {
    DrivableVehicle& vehicle = PoolManager::Instance()->GetFromPool(prefab, position);
    vehicle.Object().SetParent(Object());
    spawnedVehicle.push_back(vehicle);
    // The count goes down on return but is not raised in this method, so that has to happen
    // outside it, as in SpawnConcreteVehicleForRace.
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
        // A killed driver leaves the slot alone here, one who got out has the kill event changed,
        // and only one still at the wheel frees the slot. The flags are read before DeInit, which
        // may reset them.
        if (!pilot->DriverWasKilled) pilot->DriverExit ? pilot->ChangeDropedCopKillEvent() : FreeCopVehicleSlot();
        pilot->DeInit();
    };
    PoolManager::Instance()->AddBeforeReturnEvent(pilot, {this, release});
    pilot.InitChase(*vehicle.MainRigidbody());
    // With a limit of 6, six cars may come without a pause between them, and the sixth starts the
    // cooldown.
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
    // The vehicle already stands somewhere, so no free lane is sought; StartCivil reads only From,
    // To and Line. The point is a random one of the sector, not the nearest.
    StartCivil(vehicle, {point, BestDestinationPoint(point), 1});
}

}
