#include "game/world/traffic/TrafficDriver.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/camera/CameraManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/world/roads/TrafficLight.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

constexpr float MetresPerSecondPerKmh = 0.2777778f;
constexpr float SpeedLimit = 100;  ///< km/h.
/// Each driver cruises at a share of the car's top speed between these percentages.
constexpr int SlowestCruise = 20;
constexpr int FastestCruise = 39;
constexpr float SpeedLimitDistance = 30;
constexpr float SpeedAccuracy = 0.1f;
constexpr float MinSpeedValue = 0.2f;  ///< The share of the cruise speed that is kept in the sharpest turn.
constexpr float CalculateStartSpeedTime = 1;
/// The least cosine between a new car's heading and that of the car in its trigger for it to join that car's queue:
/// about 8 degrees. A car standing in its lane is seldom square to it (it stopped while steering back to the line, or
/// on a bend), while one crossing or turning across the lane is turned by far more. Asking for the very same heading
/// left a car spawned behind one turned by a fraction of a degree to set off into it at cruise speed.
constexpr float SameQueueHeading = 0.99f;

constexpr float TargetReachedWithin = 3;
constexpr float LineFollowAccuracy = 0.1f;  ///< In lane widths.
constexpr float ReturnToLineSpeed = 3;

constexpr float AccelerationImitationRate = 0.4f;
constexpr float OnBrakeForceMultiplier = 3;
constexpr float OnBrakeForceRate = 3;

constexpr float StayTimeout = 0.3f;
constexpr float CollideTriggerSpeedCoef = 1.2f;  ///< Seconds of travel that the trigger reaches ahead.
constexpr float MinTriggerSize = 2;
constexpr float KlaxonTimeoutMin = 3;
constexpr float KlaxonTimeoutMax = 15;
constexpr float MinPitch = 0.35f;
constexpr float MaxPitch = 1.1f;

/// Seconds for which a car that began inside the active sectors is left alone.
constexpr float GracePeriod = 2;

}

void TrafficDriver::OnCreated() {
    if (PseudoObstacleLayerNumber < 0) PseudoObstacleLayerNumber = LayerNamed(TrafficLight::TrafficObstaclesLayerName);
}

void TrafficDriver::Init(RigidBody& rb, SceneObject& initialPoint, const RoadPoint* from, const RoadPoint* to,
                         int lane) {
    fromPoint = from;
    toPoint = to;
    line = lane;
    TrafficManager::Instance()->CalcTargetPoint(fromPoint, toPoint, line, startLine, target);
    IsControlled = true;
    initPoint = fromPoint->Point;
    initTime = Time::SinceSceneLoad();

    RootBody = rb;
    InitialPoint = initialPoint;
    Object().SetPositionAndRotation(initialPoint.Position(), initialPoint.Rotation());
    trigger = Object().Get<BoxCollider>();
    trigger->SetCenter(trigger->Size() * Vec3{0, 0.51f, 0.51f});

    drivableVehicle = rb.Object().Get<DrivableVehicle>();
    steeringWheels = rb.Object().Get<SteeringWheels>();
    wheels = rb.Object().GetAllInChildren<WheelCollider>();
    drivableVehicle->ConstraintsSetup(true);
    driveValues = *drivableVehicle->VehicleSpecificPrefab;
    cruiseVel =
        std::min(drivableVehicle->MaxSpeed * Random::Range(SlowestCruise, FastestCruise + 1) * 0.01f, SpeedLimit);

    stayTimeout = 0;
    roadBlocked = false;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    Start(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
    SetTorques(wheels, 0, 0);
    StartEngineSound(EngineAudioSource, *drivableVehicle);
}

void TrafficDriver::DeInit() {
    StopEngineSound(EngineAudioSource);
    IsControlled = false;
    GiveUpPassage();
    RootBody = nullptr;
    InitialPoint = nullptr;
}

void TrafficDriver::DisableControll() {
    IsControlled = false;
    SetTorques(wheels, 0, driveValues->BrakeTorque);
}

void TrafficDriver::DestroyVehicle() {
    TrafficManager::Instance()->TrafficVehicleOutOfRange(*drivableVehicle, *this);
}

Routine TrafficDriver::CalculateSpeedForwardVehicles(float calculateTime) {
    calculateStartSpeed = true;
    std::optional<Vec3> queueVelocity;
    while (calculateTime > 0 && !(queueVelocity = VelocityOfQueue())) {
        calculateTime -= Time::Delta();
        co_await EndOfFrame();
    }
    // By now the car may be turning into another road, and must not be flung along that sideways.
    RootBody->SetVelocity(queueVelocity.value_or(RootBody->Object().Forward() * CalcCurrentCruiseVel()));
    calculateStartSpeed = false;
}

std::optional<Vec3> TrafficDriver::VelocityOfQueue() const {
    if (lastVehicle && Dot(lastVehicle->Object().Forward(), RootBody->Object().Forward()) >= SameQueueHeading) {
        return lastVehicle->MainRigidbody()->Velocity();
    }
    return pseudoObsacleObject ? std::optional(Vec3{}) : std::nullopt;
}

void TrafficDriver::OnVolumeStay(Collider& other) {
    if (!IsControlled) return;
    const Ref<DrivableVehicle> vehicle = other.Object().GetInParents<DrivableVehicle>();
    if (vehicle && WaitsAside(*vehicle)) return;
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (!calculateStartSpeed) return;
    lastVehicle = vehicle;
    pseudoObsacleObject = other.Object().Layer() == PseudoObstacleLayerNumber ? &other.Object() : nullptr;
}

void TrafficDriver::OnFrame() {
    slowUpdateProc.ProceedOnFixedUpdate();
    if (!IsControlled || !RootBody || !drivableVehicle->OnGround) return;
    Klaxon();
    CountDownBlocking();

    const Course course = FollowLane();
    AskForPassage();
    speed = Dot(RootBody->Velocity(), RootBody->Object().Forward());
    DriveAt(std::max(std::abs(course.Alignment), MinSpeedValue) * CalcCurrentCruiseVel());
    ProceedEnginePitchSound();
    SteerTowards(course.Heading);
    drivableVehicle->ApplyStabilization(Time::Delta() * StabilizationForce);
}

void TrafficDriver::CountDownBlocking() {
    if (stayTimeout > 0) {
        stayTimeout -= Time::Delta();
    } else {
        stayTimeout = 0;
        roadBlocked = false;
    }
}

// Two cars whose paths met in a crossing would each wait for the other for ever, so one approach at a time may use
// it: first come, first served. Every lane of that approach goes together, or one green light would let one car
// through, when the car ahead takes its turn slowly in the other lane. A car held up short of the crossing, by a red
// light or by the queue before one, keeps no one from a green light: it leaves the queue, and joins it again at the
// back once its road is clear.
void TrafficDriver::AskForPassage() {
    if (passage.Crossing != toPoint && passage.Crossing != fromPoint) {
        GiveUpPassage();
        if (!toPoint->IsCrossing()) return;
        passage = {toPoint, fromPoint};
    }
    if (roadBlocked && passage.Crossing == toPoint) {
        LeaveQueue();
        return;
    }
    if (!passage.Queued) {
        passage.Queued = true;
        arrivals->push_back(this);
    }
    if (passage.Granted) return;

    const auto isInTheWay = [&](const Ref<TrafficDriver>& earlier) {
        const Passage& other = earlier->passage;
        return other.Crossing == passage.Crossing && other.Approach != passage.Approach;
    };
    passage.Granted = std::none_of(arrivals->begin(), std::ranges::find(*arrivals, Ref(*this)), isInTheWay);
}

void TrafficDriver::GiveUpPassage() {
    LeaveQueue();
    passage = {};
}

void TrafficDriver::LeaveQueue() {
    passage.Queued = false;
    passage.Granted = false;
    std::erase_if(*arrivals, [&](const Ref<TrafficDriver>& driver) { return !driver || driver == this; });
}

// In a turn the trigger sweeps over the cars that wait at the other sides of the crossing, and over those of its own
// approach that cross beside it.
bool TrafficDriver::WaitsAside(const DrivableVehicle& other) const {
    const Ref<TrafficDriver> driver = passage.Granted ? other.Object().GetInChildren<TrafficDriver>() : nullptr;
    if (!driver) return false;
    if (!driver->passage.Granted) return Dot(other.Object().Forward(), Normalized(target - startLine)) < 0.5f;
    return driver->YieldsTo(*this);
}

// Two cars of one approach whose ways meet in the crossing would see each other in their triggers: the one that
// came later gives way, unless it is ahead already.
bool TrafficDriver::YieldsTo(const TrafficDriver& other) const {
    if (!RootBody || !other.RootBody) return false;
    if (passage.Crossing != other.passage.Crossing || passage.Approach != other.passage.Approach) return false;
    const auto mine = std::ranges::find(*arrivals, Ref(*this)), theirs = std::ranges::find(*arrivals, Ref(other));
    if (mine == arrivals->end() || theirs == arrivals->end() || mine < theirs) return false;
    const SceneObject& body = other.RootBody->Object();
    return Dot(RootBody->Object().Position() - body.Position(), body.Forward()) < other.driveValues->MaxLength / 2;
}

TrafficDriver::Course TrafficDriver::FollowLane() {
    const TrafficManager& traffic = *TrafficManager::Instance();
    // A car's origin is on the road, and the lanes run above that.
    const Vec3 position = RootBody->Object().Position() + Axis::Up * TrafficManager::LinePointUpShift;
    if (Distance(target, position) < TargetReachedWithin) {
        traffic.GetNextRoute(fromPoint, toPoint, line);
        traffic.CalcTargetPoint(fromPoint, toPoint, line, startLine, target);
    }
    const Vec3 along = Normalized(target - startLine), heading = Normalized(target - position);
    const float alignment = Dot(heading, RootBody->Object().Forward());
    const bool onTheLine = Length(Cross(along, target - position)) <= traffic.RoadLineSize * LineFollowAccuracy;
    if (onTheLine) return {heading, alignment};

    const Vec3 across = Cross(along, Axis::Up);
    return {Normalized(heading + across * (Dot(across, heading) * ReturnToLineSpeed)), alignment * 0.5f};
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked || (passage.Crossing && !passage.Granted)) return 0;
    const bool limited = Distance(RootBody->Object().Position(), toPoint->Point) < SpeedLimitDistance;
    return (limited ? std::min(cruiseVel, toPoint->SpeedLimit) : cruiseVel) * MetresPerSecondPerKmh;
}

void TrafficDriver::DriveAt(float wantedSpeed) {
    const float frame = Time::Delta();
    const float push = std::abs(wantedSpeed - speed) > SpeedAccuracy ? Sign(wantedSpeed - speed) : 0;
    const bool braking = Sign(speed) * Sign(push) < 0;
    accelerationImitation =
        CalcCurrentCruiseVel() != 0 ? Lerp(accelerationImitation, 1, frame * AccelerationImitationRate) : 0;
    onBrakeForceMultiplier =
        braking ? Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, frame * OnBrakeForceRate) : 0;

    const float strength = braking ? onBrakeForceMultiplier : accelerationImitation;
    RootBody->AddRelativeForce(Axis::Forward * (push * driveValues->PullForce * frame * strength));
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = accelerationImitation * frame * push * driveValues->EngineTorque / wheels.size();
    }
}

void TrafficDriver::SteerTowards(Vec3 heading) {
    const float steer = SteerFor(RootBody->Object(), heading);
    RootBody->AddRelativeTorque(Axis::Up * (Sign(speed) * steer * driveValues->RotateForce * Time::Delta()));
    if (!steeringWheels) return;
    const float angle = steer * driveValues->SteerMaxAngle * SteerFade(*drivableVehicle, speed);
    drivableVehicle->SteerStabilization(angle);
    for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) wheel->SteerAngle = angle;
}

void TrafficDriver::Klaxon() {
    klaxonTimeout = roadBlocked ? klaxonTimeout - Time::Delta() : KlaxonTimeoutMin;
    if (klaxonTimeout >= 0) return;
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), TypeOfSound::Klaxon);
    klaxonTimeout = Random::Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::ProceedEnginePitchSound() {
    if (!EngineAudioSource) return;
    const float pitch = Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
    EngineAudioSource->Pitch = Lerp(EngineAudioSource->Pitch, pitch, Time::Delta());
}

void TrafficDriver::SlowUpdate() {
    if (trigger) SetReach(*trigger, std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize));
    if (!RootBody) return;

    const SectorManager& sectors = *SectorManager::Instance();
    const Vec3 position = RootBody->Object().Position();
    if (!sectors.IsLeftBehind(position)) return;
    const bool justBegun = Time::SinceSceneLoad() - initTime <= GracePeriod && sectors.IsInActiveSector(initPoint);
    if (!justBegun && !CameraManager::Instance()->IsInCameraFrustrum(position)) DestroyVehicle();
}

}
