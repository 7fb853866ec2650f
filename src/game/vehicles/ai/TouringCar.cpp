/*
 * Takes a vehicle from the pool, seats a puppet and an autopilot in it and starts the waypoint
 * tour. isOut ties the methods together: SendOut sets it, the vehicle's return handler clears it
 * and schedules SendAgain, which keeps putting itself off by ResendDelay while the start is in the
 * camera's view.
 */
#include "game/vehicles/ai/TouringCar.h"

#include "game/camera/CameraManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/Drivers.h"

namespace Game {

void TouringCar::SendOut() {
    if (isOut || !IsLive()) return;
    isOut = true;
    PoolManager& pool = *PoolManager::Instance();
    DrivableVehicle& vehicle = pool.GetFromPool(Vehicle, Object().Position(), Object().Rotation());
    // It goes back when the player leaves it behind, or wrecks it, while the circuit's start may stay live.
    pool.AddBeforeReturnEvent(vehicle, {this, [this](SceneObject&) {
                                            isOut = false;
                                            After(ResendDelay, &TouringCar::SendAgain);
                                        }});
    SeatPuppet(vehicle, Puppet);
    Autopilot& pilot = *SeatDriver(vehicle, Pilot).Get<Autopilot>();
    // Hung on the pilot's return and not the vehicle's, so DeInit also runs when the pilot goes
    // back first.
    pool.AddBeforeReturnEvent(pilot, {&pilot, [&pilot](SceneObject&) { pilot.DeInit(); }});
    pilot.InitWaypointTour(Waypoints, *vehicle.MainRigidbody());
}

void TouringCar::SendAgain() {
    if (isOut || !IsLive()) return;
    if (CameraManager::Instance()->IsInCameraFrustrum(Object().Position())) {
        After(ResendDelay, &TouringCar::SendAgain);
        return;
    }
    SendOut();
}

}
