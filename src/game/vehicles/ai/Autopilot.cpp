/*
 * Turns a goal into throttle and steering on the physics step. An Init method binds the car and
 * picks the tactic; OnPhysicsStep then measures the speed, checks whether the car is stuck and
 * runs that tactic's step. The direction comes from the navigation agent, or straight from the aim
 * when a chaser is near it, and sensor reports and the recovery correct it before it reaches body
 * and wheels. Once isWorking is false the steps do nothing, but the car stays bound until DeInit.
 */
#include "game/vehicles/ai/Autopilot.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/GameManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/races/RaceUtils.h"
#include "game/missions/races/Racer.h"
#include "game/missions/races/UiRaceManager.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

constexpr std::string_view WaterAreaName = "Water";
constexpr float KmhPerMetrePerSecond = DrivableVehicle::KmhPerMetrePerSecond;
constexpr float SpeedLimit = 100;  ///< km/h, at the start of a chase and on a tour.
constexpr float BrakeTorque = 10;
constexpr float DestinationTimeOut = 1;

constexpr float CheckDistance = 30;  ///< A way point this near is reached.
/// A tour keeps to a share of the top speed between these percentages.
constexpr int SlowestTour = 20;
constexpr int FastestTour = 69;

constexpr float TargetForwardShift = 5;
constexpr float NavigatorToUseDistance = 30;  ///< Nearer than this a chaser steers straight for its aim.
constexpr float CheckChaseDistance = 2;
constexpr float TurningRoundSpeedShare = 0.1f;

// A racer looks this far along its path, the faster the further, and slows as the way there bends away.
constexpr float NearestLook = 10;       ///< Metres.
constexpr float LookTime = 1.6f;        ///< Seconds of its present speed.
constexpr float StraightEnough = 8;     ///< Degrees off its heading at which it is still flat out.
constexpr float SharpTurn = 50;         ///< Degrees off at which it is down to its cornering speed.
constexpr float CorneringSpeed = 32;    ///< km/h through a square corner.
constexpr float RaceShareOfTopSpeed = 0.9f;

constexpr float MaxTargetVelocityToDrop = 5;  ///< km/h.
constexpr float MaxOwnSpeedToDrop = 5;        ///< m/s.
constexpr float ExitBlockedCheckFreq = 2;
constexpr float PathToSampleForDrop = 50;

RigidBody& PlayersBody() {
    const PlayerInteractionsManager& player = *PlayerInteractionsManager::Instance();
    return player.IsDrivingAVehicle() ? *player.LastDrivableVehicle->MainRigidbody()
                                      : *player.Player()->Object().Get<RigidBody>();
}

}

void Autopilot::OnCreated() {
    // Masking with 31 keeps the shift within the 32 bits of an int, even for a negative area
    // number.
    waterMask = 1 << (Navigation::AreaFromName(WaterAreaName) & 31);
    if (!NavMeshAgent && *GameManager::ShowDebugs) Log::Error("NavMeshAgent not found");
    engineAudioSource = Object().GetInChildren<AudioSource>();
    for (const Ref<CollisionTrigger>& trigger : Triggers->GetAllInChildren<CollisionTrigger>()) {
        // The sensor kind is the index, so BoxOf can look a box up directly. It does not check for
        // null, so a trigger of every kind is needed.
        sensors.at(static_cast<int>(trigger->SensorType)) = trigger->Object().Get<BoxCollider>();
    }
}

void Autopilot::InitChase(RigidBody& vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = drivableVehicle->MaxSpeed;
    // The chaser starts already rolling, but no faster than SpeedLimit: a car that can do 140 km/h
    // begins at 100, while its cruiseVel stays 140.
    vehicleBody.SetVelocity(vehicleBody.Object().Forward() * (std::min(cruiseVel, SpeedLimit) / KmhPerMetrePerSecond));
}

void Autopilot::InitWaypointTour(std::vector<Ref<SceneObject>> tour, RigidBody& vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(tour);
    const auto distanceTo = [&](const Ref<SceneObject>& point) {
        return Distance(point->Position(), vehicleBody.Object().Position());
    };
    // Starts at the way point nearest in a straight line. For an empty tour min_element returns
    // the end, which is also the beginning, so the index is 0 and WaypointTourStep leaves at once.
    waypointIndex = std::ranges::min_element(waypoints, {}, distanceTo) - waypoints.begin();
    if (waypoints.size() >= 2) NavMeshAgent->SetDestination(waypoints[waypointIndex]->Position());
    // A top speed of 120 and a draw of 50 give 60 km/h; 200 and 69 would give 138, which is cut to
    // 100.
    cruiseVel = std::min(drivableVehicle->MaxSpeed * Random::Range(SlowestTour, FastestTour + 1) / 100, SpeedLimit);
}

void Autopilot::InitRace(std::vector<Ref<SceneObject>> checkpoints, Racer& driven, int rounds) {
    Init(Tactic::Race, *driven.drivableVehicle->MainRigidbody());
    waypoints = std::move(checkpoints);
    laps = rounds;
    lapIndex = 0;
    waypointIndex = 0;
    if (waypoints.size() > 1) NavMeshAgent->SetDestination(waypoints.front()->Position());
    racer = driven;
    cruiseVel = drivableVehicle->MaxSpeed * RaceShareOfTopSpeed;
    RacePositionController::Instance()->AddItem(driven, false);
}

// The order matters: SetTorques needs the list of wheels, and InitSensors reads the vehicle's size
// through drivableVehicle. isWorking comes last because it opens the way for physics steps and
// sensor reports.
void Autopilot::Init(Tactic chosen, RigidBody& vehicleBody) {
    tactic = chosen;
    rootBody = vehicleBody;
    drivableVehicle = vehicleBody.Object().Get<DrivableVehicle>();
    steeringWheels = vehicleBody.Object().Get<SteeringWheels>();
    wheels = vehicleBody.Object().GetAllInChildren<WheelCollider>();
    StartEngineSound(engineAudioSource, *drivableVehicle);
    SetTorques(wheels, 0, 0);
    InitSensors();
    NavMeshAgent->Object().SetActive(true);
    KeepNavigatorPlace();
    isWorking = true;
}

// Undoes Init, so that the driver can serve another car. The wheels are released and straightened
// while the list still holds them. ChangeDropedCopKillEvent needs instanceDriver, so it has to be
// called before this.
void Autopilot::DeInit() {
    isWorking = isStacked = waypointIsUnplanned = DriverExit = DriverWasKilled = false;
    speed = stackTimer = exitBlockTime = 0;
    stackSteerSign = 0;
    NavMeshAgent->Object().SetActive(false);
    KeepNavigatorPlace();
    StopEngineSound(engineAudioSource);
    SetTorques(wheels, 0, 0);
    for (const Ref<WheelCollider>& wheel : wheels) wheel->SteerAngle = 0;

    wheels.clear();
    waypoints.clear();
    racer = nullptr;
    laps = lapIndex = 0;
    distanceToPoint = 0;
    instanceDriver = nullptr;
    drivableVehicle = nullptr;
    steeringWheels = nullptr;
    rootBody = nullptr;
}

void Autopilot::OnFrame() {
    if (isWorking) KeepNavigatorPlace();
}

void Autopilot::KeepNavigatorPlace() {
    NavMeshAgent->Object().SetLocalPosition({});
}

bool Autopilot::SetDestination(Vec3 point, float timeOut) {
    if (Time::Now() - lastTimeSetDestination < timeOut) return false;
    NavMeshAgent->SetDestination(point);
    lastTimeSetDestination = Time::Now();
    return true;
}

void Autopilot::OnPhysicsStep() {
    if (!isWorking) return;
    if (drivableVehicle->DeepInWater) return Halt();
    // With the player at the wheel the driver just lets go; Halt would stop the car under them.
    if (drivableVehicle->CurrentDriver && drivableVehicle->CurrentDriver->IsPlayer()) {
        isWorking = false;
        return;
    }
    slowUpdateProc.ProceedOnFixedUpdate();
    speed = Dot(rootBody->Velocity(), rootBody->Object().Forward());
    DetectStack();
    switch (tactic) {
        case Tactic::Chase: ChaseStep(); break;
        case Tactic::WaypointTour: WaypointTourStep(); break;
        case Tactic::Race: RaceStep(); break;
    }
    // A drop may have handed the car back to its pool, and this driver with it.
    if (!isWorking) return;
    if (drivableVehicle) drivableVehicle->ApplyStabilization(Time::Step * StabilizationForce);
    // Sensor callbacks fill these between steps. Left uncleared, an obstacle that has gone would
    // go on braking the car.
    reports = {};
}

void Autopilot::WaypointTourStep() {
    if (waypoints.empty()) return;
    if (Distance(rootBody->Object().Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % waypoints.size();
        waypointIsUnplanned = true;
    }
    FollowAgent();
}

void Autopilot::RaceStep() {
    if (!drivableVehicle->CurrentDriver || waypoints.empty()) return;
    distanceToPoint = Distance(rootBody->Object().Position(), waypoints[waypointIndex]->Position());
    if (racer) {
        racer->lap = lapIndex;
        racer->distanceToPoint = distanceToPoint;
        racer->waypointIndex = static_cast<int>(waypointIndex);
    }
    if (distanceToPoint < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % waypoints.size();
        waypointIsUnplanned = true;
        // The index wraps to 0 on reaching the last checkpoint, which completes a lap. With 4
        // checkpoints and 2 laps the race ends at the second arrival at checkpoint 3.
        if (waypointIndex == 0 && ++lapIndex == laps) return Finish();
    }
    FollowAgent();
}

void Autopilot::FollowAgent() {
    // SetDestination may refuse because of its time limit; the flag then stays up and the next
    // step tries again.
    if (waypointIsUnplanned)
        waypointIsUnplanned = !SetDestination(waypoints[waypointIndex]->Position(), DestinationTimeOut);

    Pedals pedals{.Steer = SteerTowards(NavMeshAgent->DesiredVelocity())};
    // The sensors set the throttle and may bend the steering; a recovery comes after them because
    // it replaces both.
    ProceedSensors(pedals, tactic == Tactic::Race ? CorneringAhead() : cruiseVel);
    ProceedStack(pedals);
    ApplyThrottle(pedals.Throttle);
    ApplySteering(pedals.Steer);
}

// A race is driven flat out only where the road ahead runs straight; before a corner the car brakes in time to take it
// on the road, rather than over the kerb.
float Autopilot::CorneringAhead() {
    const SceneObject& body = rootBody->Object();
    // At 20 m/s this looks 10 + 20 × 1.6 = 42 m along the path.
    const NavPathSample ahead = NavMeshAgent->SamplePath(NearestLook + std::abs(speed) * LookTime);
    const Vec3 toward = Flat(ahead.Position - body.Position());
    // A sample less than 5 m away is too close to tell how the road bends.
    if (Length(toward) < NearestLook / 2) return cruiseVel;
    const float off = Angle(Flat(body.Forward()), toward);
    const float bend = Clamp((off - StraightEnough) / (SharpTurn - StraightEnough), 0, 1);
    // With cruiseVel at 180 and the path 29 degrees off, bend is 21 / 42 = 0.5 and the result 180
    // − 148 × 0.5 = 106 km/h. The min keeps a car that cruises below 32 from speeding up in a
    // bend.
    return cruiseVel + (std::min(CorneringSpeed, cruiseVel) - cruiseVel) * bend;
}

// The car joins the traffic, and no longer counts in the race.
void Autopilot::Finish() {
    SceneObject& car = drivableVehicle->Object();
    if (car.Tag == RaceUtils::Racer && racer) UiRaceManager::Instance()->AddItemToResultTable(*racer, false);
    // Cleared before the traffic driver takes the car, so that the two do not both steer it.
    isWorking = false;
    TrafficManager::Instance()->AddTrafficDriverForVehicle(*drivableVehicle);
    car.Tag = std::string(RaceUtils::Untagged);
}

void Autopilot::ChaseStep() {
    const RigidBody& target = PlayersBody();
    const float distance = Length(Flat(target.Object().Position() - rootBody->Object().Position()));
    Pedals pedals;
    if (distance < MaxDistanceToDrop && Length(target.Velocity()) < MaxTargetVelocityToDrop / KmhPerMetrePerSecond) {
        // Steers by the target's heading, not towards its position, so the car lines up with it
        // while it brakes.
        pedals.Steer = SteerFor(rootBody->Object(), target.Object().Forward());
        ProceedSensors(pedals, 0);
        if (speed < MaxOwnSpeedToDrop && exitBlockTime <= 0) {
            exitBlockTime = ExitBlockedCheckFreq;
            // DropPassangers halts the car, so the pedals below are skipped; they would put motor
            // torque back on the wheels.
            if (CanDropHere()) return DropPassangers();
        }
    } else {
        pedals = Pursue(target.Object(), distance);
    }
    ApplyThrottle(pedals.Throttle);
    ApplySteering(pedals.Steer);
    if (exitBlockTime > 0) exitBlockTime -= Time::Step;
}

Autopilot::Pedals Autopilot::Pursue(const SceneObject& quarry, float distance) {
    const SceneObject& body = rootBody->Object();
    const Vec3 aim = quarry.Position() + quarry.Forward() * TargetForwardShift;
    Vec3 direction = aim - body.Position();
    if (distance > NavigatorToUseDistance) {
        SetDestination(aim, DestinationTimeOut);
        direction = NavMeshAgent->DesiredVelocity();
    }

    // With the aim behind, the car turns round slowly: a cruiseVel of 140 becomes 14 km/h.
    float wanted = Dot(direction, body.Forward()) < 0 ? cruiseVel * TurningRoundSpeedShare : cruiseVel;
    if (Distance(Flat(body.Position()), aim) < CheckChaseDistance) wanted = 0;
    Pedals pedals{.Steer = SteerTowards(direction)};
    ProceedSensors(pedals, wanted);
    ProceedStack(pedals);
    return pedals;
}

bool Autopilot::CanDropHere() {
    Vec3 wayOut;
    if (drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, rootBody->Object(), wayOut, true))
        return false;
    const NavPathSample ahead = NavMeshAgent->SamplePath(PathToSampleForDrop);
    // The path must run on for the whole sampled length and must not touch water where the sample
    // ends.
    return !ahead.CutShort && !(ahead.AreaMask & waterMask);
}

void Autopilot::Halt() {
    isWorking = false;
    rootBody->SetVelocity({});
    SetTorques(wheels, 0, BrakeTorque);
    NavMeshAgent->IsStopped = true;
}

void Autopilot::DropPassangers() {
    if (DriverExit) return;
    Halt();
    const Ref<DummyDriver> puppet = rootBody->Object().GetInChildren<DummyDriver>();
    // The car has halted in any case; without a seated puppet, or in a racer's car, nobody gets
    // out.
    if (puppet && puppet->IsSeated() && rootBody->Object().Tag != "Racer") LetOut(*puppet);
}

void Autopilot::LetOut(DummyDriver& puppet) {
    DriverExit = true;
    // Copied here because the subscription below can report only a death that is still to come.
    DriverWasKilled = puppet.DriverDead;
    puppet.InitOutOfVehicle(false, PlayerInteractionsManager::Instance()->Player(), false);
    drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    instanceDriver = puppet.InitedStatusNPC();
    instanceDriver->DiedEvent.Subscribe(this, &Autopilot::DropedCopKillEvent);

    // From here on the officer holds the car's police slot.
    if (tactic != Tactic::Chase) return;
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    // A dead driver gives the slot back at once, a living one when he returns to the pool. Just
    // one of the two paths runs, so the slot is not freed twice.
    if (DriverWasKilled) return traffic->FreeCopVehicleSlot();
    PoolManager::Instance()->AddBeforeReturnEvent(
        instanceDriver, {traffic.Get(), [traffic](SceneObject&) { traffic->FreeCopVehicleSlot(); }});
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriver) instanceDriver->DiedEvent.Unsubscribe(this, &Autopilot::DropedCopKillEvent);
}

}
