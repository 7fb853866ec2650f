/*
 * Seats pooled drivers and puppets in vehicles, and offers small calculations and settings for
 * steering, wheel torques, sensor boxes and engine sound. Both seating functions go through one
 * boarding step, which parents the passenger to the vehicle and ties its return to the vehicle's.
 * The helpers keep no state and work only on what they are given.
 */
#include "game/vehicles/ai/Drivers.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/car/CarSpecific.h"

namespace Game {
namespace {

// The passenger may leave the vehicle before the vehicle goes back to its pool, so the handler
// returns it only if it still exists and still hangs under the returning object.
void Board(DrivableVehicle& vehicle, SceneObject& passenger) {
    passenger.SetParent(vehicle.Object());
    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, [passenger = Ref(passenger)](SceneObject& returning) {
        if (passenger && passenger->IsUnder(returning)) PoolManager::Instance()->ReturnToPool(passenger);
    });
}

}

SceneObject& SeatDriver(DrivableVehicle& vehicle, const Template& driver) {
    PoolManager& pool = *PoolManager::Instance();
    const SceneObject& seat = *vehicle.VehiclePoints.TrafficDriverPosition;
    SceneObject& seated = pool.GetFromPool(driver, seat.Position(), seat.Rotation());
    Board(vehicle, seated);
    pool.AddBeforeReturnEvent(vehicle, {&vehicle, [&vehicle](SceneObject&) {
                                            if (!vehicle.CurrentDriver) vehicle.ResetDriver();
                                        }});
    return seated;
}

void SeatPuppet(DrivableVehicle& vehicle, const TemplateOf<DummyDriver>& puppet) {
    PoolManager& pool = *PoolManager::Instance();
    DummyDriver& seated = pool.GetFromPool(puppet, vehicle.Object().Position(), vehicle.Object().Rotation());
    // Hung on the puppet's own return, so that InitDriver is undone whether the puppet goes back
    // with the vehicle or before it.
    pool.AddBeforeReturnEvent(seated, {&seated, [&seated](SceneObject&) { seated.DeInitDriver(); }});
    Board(vehicle, seated.Object());
    seated.InitDriver(vehicle);
    // Read only after InitDriver; a puppet that then reports no driver leaves the vehicle's
    // faction as it was.
    if (seated.HaveDriver()) vehicle.GetVehicleStatus()->Faction = seated.DriverStatus->Faction;
}

float SteerFor(const SceneObject& body, Vec3 direction) {
    // A level direction 30 degrees to the right gives 0.5. Straight ahead and straight behind both
    // give 0.
    return Normalized(body.InverseTransformDirection(direction)).x;
}

float SteerFade(const DrivableVehicle& vehicle, float speed) {
    return 1 - std::abs(speed) / (vehicle.MaxSpeed * 1.2f / DrivableVehicle::KmhPerMetrePerSecond);
}

void SetTorques(std::span<const Ref<WheelCollider>> wheels, float motor, float brake) {
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = motor;
        wheel->BrakeTorque = brake;
    }
}

void SetReach(BoxCollider& sensor, float length) {
    // Width and height stay as they were. The centre sits at half the length, so a reach of 8
    // covers 0 to 8 ahead of the origin instead of -4 to 4.
    sensor.SetSize({Vec2{sensor.Size()}, length});
    sensor.SetCenter({Vec2{sensor.Center()}, length / 2});
}

void StartEngineSound(Ref<AudioSource> source, const DrivableVehicle& vehicle) {
    const Ref<CarSpecific> car = vehicle.VehicleSpecificPrefab.Prototype().Get<CarSpecific>();
    if (!source || !car || car->EngineSounds.empty()) return;
    source->SetClip(car->EngineSounds.front());
    source->Play();
}

void StopEngineSound(Ref<AudioSource> source) {
    if (!source) return;
    source->Stop();
    source->SetClip(nullptr);
}

}
