#pragma once

#include "game/Game.h"

namespace Game {

class BaseNPC;
class DrivableVehicle;
class DriverStatus;
class HitEntity;
class HumanoidStatusNPC;
class SmartHumanoidController;

/// Sits at the wheel of an NPC's vehicle in place of a real NPC: a posed model and a hit box. When somebody has to
/// leave the vehicle it takes a street NPC from the pool, and goes back there itself.
class DummyDriver : public Component {
public:
    using DummyEvent = Event<>;

    Template DriverModel;  ///< Without one it never sits.
    Template DriverNPC;    ///< Who it becomes when it leaves the vehicle.
    Template DriverVehStatusPrefab;
    float getOutAnimationLength = 2.8f;  ///< Seconds.
    bool DriverDead = false;
    Ref<Game::DriverStatus> DriverStatus;
    DummyEvent DummyExitEvent;  ///< When an animated exit has ended.

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    /// Dead or alive, and not yet on the way out.
    bool IsSeated() const { return HaveDriver() && driverOnVehicle; }
    /// Of the NPC that is getting out.
    Ref<HumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }

    void InitDriver(DrivableVehicle& drivableVehicle);
    /// Gives back all that it holds, an NPC that is half way out included.
    void DeInitDriver();
    void DeInitTrafficDriver();
    /// Slumps, and stops the vehicle.
    void DriverDie();

    // Both do nothing unless it is seated.

    /// Climbs out, or with `force` is dragged out, and turns on the disturber.
    void InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    /// Is thrown out at once.
    void DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater = false,
                     float waterHight = 0);

private:
    void TakeHitBox();
    void ReturnModel();
    void Leave();

    // DummyDriverExits.cpp
    Routine InitOutOfVehicleEnumerator(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    BaseNPC& TakeNpc();
    void Release(Ref<HitEntity> disturber, bool force, bool isReplaceOnRagdoll);
    void EndRide();

    Ref<DrivableVehicle> localDrivableVehicle;
    Ref<SceneObject> initedDriverModel;
    Ref<SceneObject> driverStatusGO;
    bool driverOnVehicle = false;

    // While an NPC is getting out.
    Ref<HumanoidStatusNPC> initedStatusNpc;
    Ref<SmartHumanoidController> riderBrain;
    Task getOut;
};

}
