#pragma once

#include <array>

#include "game/core/SlowUpdateProc.h"
#include "game/vehicles/ai/CollisionTrigger.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class NavMeshAgent;
class RigidBody;
class WheelCollider;
}

namespace Game {

class DrivableVehicle;
class DummyDriver;
class Racer;
class HitEntity;
class SteeringWheels;

/// The pooled driver of a vehicle that leaves the lanes: it hunts the player, races or tours way points, along paths
/// from a navigation agent that it carries with it. Whoever seats it calls one of the Init methods, and DeInit at its
/// return.
class Autopilot : public Component {
public:
    enum class Tactic { Chase, WaypointTour, Race };

    Ref<SceneObject> Triggers;  ///< The parent of one CollisionTrigger of each kind.
    Ref<Engine::NavMeshAgent> NavMeshAgent;
    LayerMask DropPassengersBlockingLayer;  ///< What keeps the door from opening.
    float MaxDistanceToDrop = 20;
    bool DriverExit = false;       ///< The driver has got out.
    bool DriverWasKilled = false;  ///< That driver was dead by then, or has died since.

    void InitChase(RigidBody& vehicleBody);
    void InitWaypointTour(std::vector<Ref<SceneObject>> tour, RigidBody& vehicleBody);
    /// Drives the racer's car round the checkpoints for that many laps, keeping its progress up to date.
    void InitRace(std::vector<Ref<SceneObject>> checkpoints, Racer& racer, int rounds);
    void DeInit();

    /// Stops for good, and lets the driver out to fight.
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    /// Stops listening for the death of the driver who got out.
    virtual void ChangeDropedCopKillEvent();

    void OnSensorStay(const Collider& otherCollider, CollisionTrigger::Sensor sensor);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// Stops for good, on the brakes.
    void Halt();

private:
    using Sensor = CollisionTrigger::Sensor;

    /// Both from −1 to 1.
    struct Pedals {
        float Throttle = 0;
        float Steer = 0;
    };

    void Init(Tactic chosen, RigidBody& vehicleBody);
    void KeepNavigatorPlace();
    bool SetDestination(Vec3 point, float timeOut);

    void LetOut(DummyDriver& puppet);

    void WaypointTourStep();
    void RaceStep();
    void FollowAgent();
    /// km/h.
    float CorneringAhead();
    void Finish();
    void ChaseStep();
    Pedals Pursue(const SceneObject& quarry, float distance);
    bool CanDropHere();

    // AutopilotDriving.cpp
    void InitSensors();
    void UpdateSensors();
    BoxCollider& BoxOf(Sensor sensor) const { return *sensors[static_cast<int>(sensor)]; }
    bool Reports(Sensor sensor) const { return reports[static_cast<int>(sensor)]; }
    float SteerTowards(Vec3 direction) const;
    void DetectStack();
    void ProceedSensors(Pedals& pedals, float shouldBeSpeed) const;
    void ProceedStack(Pedals& pedals);
    void ApplyThrottle(float throttle);
    void ApplySteering(float steer);

    Tactic tactic = Tactic::Chase;
    bool isWorking = false;
    Ref<DrivableVehicle> drivableVehicle;
    Ref<RigidBody> rootBody;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<SteeringWheels> steeringWheels;
    Ref<AudioSource> engineAudioSource;
    Ref<HitEntity> instanceDriver;  ///< Who got out.
    float speed = 0;                ///< Forward, in m/s.
    float cruiseVel = 20;           ///< km/h.

    std::vector<Ref<SceneObject>> waypoints;
    size_t waypointIndex = 0;
    Ref<Racer> racer;
    int laps = 0;
    int lapIndex = 0;  ///< Completed.
    float distanceToPoint = 0;
    bool waypointIsUnplanned = false;  ///< The agent does not head for the current way point yet.
    float lastTimeSetDestination = 0;
    int waterMask = 0;
    float exitBlockTime = 0;  ///< Seconds until the next try to drop the passengers.

    std::array<Ref<BoxCollider>, CollisionTrigger::SensorCount> sensors;
    std::array<bool, CollisionTrigger::SensorCount> reports{};  ///< Since the last step.
    SlowUpdateProc slowUpdateProc{[this] { UpdateSensors(); }, 0.5f};

    float stackTimer = 0;  ///< Slow moments add up here, and a recovery counts it down again.
    bool isStacked = false;
    int stackSteerSign = 0;
};

}
