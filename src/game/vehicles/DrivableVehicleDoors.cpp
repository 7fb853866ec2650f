/*
 * Handles entering and leaving, for the player and for dummy drivers. `Drive` attaches a
 * controller from the pool. `GetOut` starts its shutdown and keeps it in `oldController` until
 * `FinishGetOut` hands it back, so the next `Drive` first brings a pending exit to its end.
 * Callbacks registered with the pool put the player out or forget the dummy when their objects are
 * returned. The remaining methods choose a side and test it for room.
 */
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/traffic/TrafficDriver.h"

namespace Game {
namespace {

/// Whether nothing lies across the player's capsule from its top down.
bool HasHeadRoom(LayerMask blockedLayerMask) {
    const SceneObject& body = PlayerInteractionsManager::Instance()->Player()->Object();
    const CapsuleCollider& capsule = *body.Get<CapsuleCollider>();
    const Vec3 top = body.Position() + capsule.Center() + body.Up() * (capsule.Height() / 2);
    // The body stands at the door point, so a ray of its full height would meet the road whenever the car leans.
    constexpr float StepHeight = 0.3f;
    // A capsule 1.8 m high is probed for 1.5 m down from its top.
    return !Physics::Raycast(top, -body.Up(), capsule.Height() - StepHeight, blockedLayerMask);
}

}

bool DrivableVehicle::IsAbleToEnter() {
    // Measures velocity in any direction in metres per second, unlike `Speed`, which is forward
    // only and in km/h.
    return IsLive() && Length(MainRigidbody()->Velocity()) < MaxSpeedToEnter && Object().Tag != "Racer";
}

void DrivableVehicle::Drive(Player& driver) {
    if (!VehicleControllerPrefab || controller) return;
    ReleaseOldController();
    // Has to follow the release above: `FinishGetOut` switches the substrate on, which would leave
    // the player driving without wheels.
    ChangeSubstrate(false);
    // The getter also fills `vehStatus`, which the next lines use directly.
    if (!vehStatus) GetVehicleStatus()->Initialization(true);
    vehStatus->SetCameraIgnoreCollision();
    vehStatus->Faction = driver.Faction;
    MainRigidbody()->SetVelocity({});

    PoolManager& pool = *PoolManager::Instance();
    pool.AddBeforeReturnEvent(Object(), {this, &DrivableVehicle::PutPlayerOut});
    SceneObject& taken = pool.GetFromPool(VehicleControllerPrefab);
    // Tied to the controller's own return, so the simple model reappears whichever way the ride
    // ends.
    pool.AddBeforeReturnEvent(taken, {this, [this](SceneObject&) { SimpleModel->SetActive(true); }});
    taken.SetParent(Object(), Keep::Local);
    controller = taken.Get<VehicleController>();
    controller->Init(*this);
    SimpleModel->SetActive(false);

    pool.ReturnToPool(Object().GetInChildren<TrafficDriver>());
    GameEventManager::Instance()->Event.GetIntoVehicleEvent(*this);
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    LastGunFired = nullptr;
    if (controller) {
        // Stored before `DeInit`, so that `FinishGetOut` finds it even if the callback runs at
        // once.
        oldController = controller;
        controller->DeInit([this] { FinishGetOut(); });
        controller = nullptr;
    }
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    vehStatus->Faction = Faction::NoneFaction;
}

void DrivableVehicle::FinishGetOut() {
    ChangeSubstrate(true);
    // The member is emptied before the pool is called, so nothing that runs during the return
    // still sees the old controller.
    PoolManager::Instance()->ReturnToPool(std::exchange(oldController, nullptr));
    GameEventManager::Instance()->Event.GetOutVehicleEvent(*this);
}

void DrivableVehicle::ReleaseOldController() {
    if (oldController) oldController->FinishDeInit();
}

void DrivableVehicle::PutPlayerOut(SceneObject&) {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    // With a controller the player is still driving and leaves without animation. The body is then
    // detached in either case, or it would go into the pool along with the vehicle.
    if (controller) interactions.InstantExitVehicle();
    // The body stays under the vehicle for as long as it climbs or jumps out.
    SceneObject& body = interactions.Player()->Object();
    if (body.IsUnder(Object())) body.SetParent(nullptr);
}

void DrivableVehicle::SetDummyDriver(Ref<Game::DummyDriver> driver) {
    // A null driver leaves the present one in place; `ResetDriver` is what clears it.
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {this, &DrivableVehicle::ForgetDummyDriver});
}

void DrivableVehicle::ForgetDummyDriver(SceneObject&) {
    DummyDriver = nullptr;
    // The player may have taken the seat by now, even with the very hit box that the puppet gave back.
    if (!CurrentDriver || !CurrentDriver->IsPlayer()) ResetDriver();
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    GetVehicleStatus()->Faction = Faction::NoneFaction;
}

bool DrivableVehicle::PointOnTheLeft(Vec3 point) {
    const Vec3 position = Object().Position(), right = Object().Right();
    // Compares the distances to two points, one unit to either side. A point 2 units to the right
    // is 1 from the first and 3 from the second, which gives true; a tie gives false.
    return Distance(position + right, point) < Distance(position - right, point);
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) {
    return VehiclePoints.At(toLeft ? VehiclePointsContainer::OtherSide : VehiclePointsContainer::Main).Position();
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const SceneObject&, Vec3& offset,
                                          bool horizontalCheckOnly) {
    const Vec3 middle = Object().Position() + Object().Up() * (VehicleSpecificPrefab->MaxHeight / 2);
    const auto isFree = [&](Vec3 way) { return !Physics::Linecast(middle, middle + way, blockedLayerMask); };

    // `offset` is written on every path. The left is tried first, then the right, and upward is
    // what remains. The result speaks of the left alone, so it is true even when the right is
    // free.
    offset = -Object().Right() * ExitLeftMinDistance;
    if (isFree(offset) && (horizontalCheckOnly || HasHeadRoom(blockedLayerMask))) return false;
    offset = Object().Right() * ExitRightMinDistance;
    // Uses the world's up, not the vehicle's, so that it leads above an overturned vehicle too.
    if (!isFree(offset)) offset = Axis::Up * ExitUpMinDistance;
    return true;
}

}
