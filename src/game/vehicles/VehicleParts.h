#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Engine {
class BoxCollider;
class WheelCollider;
}

namespace Game {

class DrivableVehicle;
class RangedWeapon;

class VehicleSound : public Component {
public:
    AudioClipPtr GearShiftSound;
    std::vector<AudioClipPtr> EngineSounds;  ///< Lowest gear first.
};

/// The box that stands for a vehicle in triggers and on the navigation mesh.
class VehicleSource : public Component {
public:
    Ref<DrivableVehicle> owner;

    Ref<BoxCollider> SourceCollider();
    Ref<DrivableVehicle> RootVehicle();

private:
    Ref<BoxCollider> sourceCollider;
};

/// Makes a wheel's model follow its collider, and lets a wheel in the air reach further for the ground.
class SimpleWheelController : public Component {
public:
    Ref<WheelCollider> Wheel;     ///< Its own when none.
    Ref<SceneObject> WheelModel;  ///< Its first child when none.
    Ref<SceneObject> WheelPoint;  ///< Holds a bike wheel's model in its fork.
    bool IsBikeWheel = false;

    void ResetWheelCollider();

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }
    void OnFrame() override;

private:
    void AdaptRadius();

    float startWheelRadius = 0;
    float maxWheelRadius = 0;
    SlowUpdateProc slowUpdate{[this] { AdaptRadius(); }, 0.1f};
};

/// On a vehicle's root.
class SteeringWheels : public Component {
public:
    std::vector<Ref<WheelCollider>> Wheels;  ///< A two-wheeler's front wheel comes first.
};

/// For a part with a body of its own, whose contacts would not reach the vehicle.
class ContactRerouting : public Component {
public:
    Ref<DrivableVehicle> Reciever;

protected:
    void OnContact(const Contact& contact) override;
};

/// A two-wheeler's brakes from its pedal axis: a light drag while the pedal rests, both brakes, the rear the harder,
/// while it is pulled back without reversing, and none while it drives. Says whether it brakes.
bool SetTwoWheelerBrakes(WheelCollider& front, WheelCollider& rear, float motorInput, bool reversing, float brake);
/// A two-wheeler's wheels: the front one is the first of its steering wheels, and any other is the rear one.
void FindTwoWheelerWheels(DrivableVehicle& vehicle, Ref<WheelCollider>& front, Ref<WheelCollider>& rear);
/// Leaves a two-wheeler standing at the end of a ride, with no drive and both brakes on, and forgets its wheels.
void ParkTwoWheeler(Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brake);

/// Seats a vehicle's gun at the origin of `point`.
void MountGun(SceneObject& gun, SceneObject& point);
/// Takes a vehicle's gun down at the end of a ride: `listener` hears no more of its shots and hits, and the gun goes
/// back to its pool.
void DismountGun(RangedWeapon& gun, const Tracked& listener);

}
