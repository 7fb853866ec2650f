/*
 * Seats a pooled driver model in a vehicle, hangs a hit box on its hips and takes both away again.
 * InitDriver must come first, since the other steps work on the vehicle it stores. A dead driver
 * stays seated in a slumped pose until an exit or DeInitDriver clears the seat.
 */
#include "game/vehicles/DummyDriver.h"

#include "game/core/Utils.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/world/traffic/TrafficDriver.h"

namespace Game {

void DummyDriver::InitDriver(DrivableVehicle& drivableVehicle) {
    if (!DriverModel) return;
    driverOnVehicle = true;
    DriverDead = false;
    localDrivableVehicle = drivableVehicle;
    initedDriverModel = PoolManager::Instance()->GetFromPool(DriverModel);
    initedDriverModel->SetParent(Object());
    Utils::CopyTransforms(*drivableVehicle.VehicleSpecificPrefab->Skeleton, *initedDriverModel);

    if (!driverStatusGO) TakeHitBox();
    DriverStatus->Init(Object(), drivableVehicle.DriverIsVulnerable());
    drivableVehicle.SetDummyDriver(this);
}

void DummyDriver::TakeHitBox() {
    const VehicleSpecific& interior = *localDrivableVehicle->VehicleSpecificPrefab;
    driverStatusGO = PoolManager::Instance()->GetFromPool(DriverVehStatusPrefab);
    driverStatusGO->SetParent(initedDriverModel->Find(HumanoidStatusNPC::HipsPath));
    driverStatusGO->SetLocalPose({interior.DriverStatusPosition, Euler(interior.DriverStatusRotation)});
    DriverStatus = driverStatusGO->Get<Game::DriverStatus>();

    // Runs however the box goes back, through ReturnModel or through the driver's death. The
    // vehicle is cleared only if this box is still its driver, so a newcomer at the wheel is left
    // alone.
    const auto forget = [this](SceneObject&) {
        driverStatusGO = nullptr;
        if (localDrivableVehicle->CurrentDriver == DriverStatus) localDrivableVehicle->ResetDriver();
    };
    PoolManager::Instance()->AddBeforeReturnEvent(driverStatusGO, {this, forget});
}

void DummyDriver::DeInitDriver() {
    ReturnModel();
    DummyExitEvent.Clear();
    // Returning the NPC sets off the exit's cutShort handler, which comes back here through Leave.
    // EndRide has emptied initedStatusNpc by then, so the second pass ends at this test.
    if (const Ref<HumanoidStatusNPC> halfWayOut = initedStatusNpc) PoolManager::Instance()->ReturnToPool(halfWayOut);
}

// The hit box hangs on the model, and must not go into the pool with it.
void DummyDriver::ReturnModel() {
    PoolManager::Instance()->ReturnToPool(driverStatusGO);
    PoolManager::Instance()->ReturnToPool(std::exchange(initedDriverModel, nullptr));
}

void DummyDriver::DeInitTrafficDriver() {
    PoolManager::Instance()->ReturnToPool(localDrivableVehicle->Object().GetInChildren<TrafficDriver>());
}

// driverOnVehicle stays set, so IsSeated still holds and the corpse can later be taken out by
// either exit.
void DummyDriver::DriverDie() {
    Utils::CopyTransforms(*localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead, *initedDriverModel);
    DriverDead = true;
    DeInitTrafficDriver();
    if (const Ref<Autopilot> pilot = localDrivableVehicle->Object().GetInChildren<Autopilot>()) pilot->DropPassangers();
    localDrivableVehicle->StopVehicle();
}

void DummyDriver::Leave() {
    localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    PoolManager::Instance()->ReturnToPool(Object());
}

}
