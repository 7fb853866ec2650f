#pragma once

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class RigidBody;
class WheelCollider;
}

namespace Game {

class DrivableVehicle;
class RoadPoint;
class SteeringWheels;
class VehicleSpecific;

/// The unseen, pooled driver of a civil car. It follows the lanes, and stops for whatever is in the box trigger on
/// its object, which it stretches with its speed.
class TrafficDriver : public Component {
public:
    Ref<RigidBody> RootBody;
    Ref<SceneObject> InitialPoint;  ///< The car's seat point.
    Ref<AudioSource> EngineAudioSource;
    bool IsControlled = true;

    void Init(RigidBody& rb, SceneObject& initialPoint, const RoadPoint* from, const RoadPoint* to, int lane);
    void DeInit();
    /// Lets go of the car and brakes it.
    void DisableControll();
    /// Hands the car back to the traffic, and with it this driver.
    void DestroyVehicle();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnVolumeStay(Collider& other) override;

private:
    /// Where to steer, and how far the car points that way already, from −1 to 1.
    struct Course {
        Vec3 Heading;
        float Alignment;
    };

    /// The road by which a car has come to a crossing.
    struct Passage {
        const RoadPoint* Crossing = nullptr;
        const RoadPoint* Approach = nullptr;
        bool Queued = false;  ///< Among the arrivals; a car held up short of the crossing is not.
        bool Granted = false;
    };

    Routine CalculateSpeedForwardVehicles(float calculateTime);
    std::optional<Vec3> VelocityOfQueue() const;
    void SlowUpdate();

    void CountDownBlocking();
    void AskForPassage();
    void GiveUpPassage();
    void LeaveQueue();
    bool WaitsAside(const DrivableVehicle& other) const;
    bool YieldsTo(const TrafficDriver& other) const;
    Course FollowLane();
    float CalcCurrentCruiseVel() const;
    void DriveAt(float wantedSpeed);
    void SteerTowards(Vec3 heading);

    void Klaxon();
    void ProceedEnginePitchSound();

    static inline int PseudoObstacleLayerNumber = -1;
    static inline PerRun<std::vector<Ref<TrafficDriver>>> arrivals;  ///< Those at any crossing, earliest first.

    Ref<DrivableVehicle> drivableVehicle;
    Ref<VehicleSpecific> driveValues;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<SteeringWheels> steeringWheels;
    Ref<BoxCollider> trigger;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};

    const RoadPoint* fromPoint = nullptr;
    const RoadPoint* toPoint = nullptr;
    int line = 1;
    Vec3 startLine{};
    Vec3 target{};
    float initTime = 0;
    Vec3 initPoint{};

    float cruiseVel = 20;             ///< km/h.
    float speed = 0;                  ///< Forward, in m/s.
    float accelerationImitation = 1;  ///< The throttle, 0..1.
    float onBrakeForceMultiplier = 3;
    bool roadBlocked = false;
    Passage passage;  ///< Empty between crossings.
    float stayTimeout = 0;
    float klaxonTimeout = 0;

    // What is seen ahead in the first second decides the speed at which the car joins the traffic.
    bool calculateStartSpeed = false;
    Ref<DrivableVehicle> lastVehicle;
    Ref<SceneObject> pseudoObsacleObject;
};

}
