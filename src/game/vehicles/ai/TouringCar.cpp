#include "game/vehicles/ai/TouringCar.h"

#include "game/core/pool/PoolManager.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/Drivers.h"

namespace Game {

void TouringCar::SendOut() {
    if (isOut || !IsLive()) return;
    isOut = true;
    PoolManager& pool = *PoolManager::Instance();
    DrivableVehicle& vehicle = pool.GetFromPool(Vehicle, Object().Position(), Object().Rotation());
    pool.AddBeforeReturnEvent(vehicle, {this, [this](SceneObject&) { isOut = false; }});
    SeatPuppet(vehicle, Puppet);
    Autopilot& pilot = *SeatDriver(vehicle, Pilot).Get<Autopilot>();
    pool.AddBeforeReturnEvent(pilot, {&pilot, [&pilot](SceneObject&) { pilot.DeInit(); }});
    pilot.InitWaypointTour(Waypoints, *vehicle.MainRigidbody());
}

}
