/*
 * Throws the rider off when the volume meets something that is neither the player nor a collision
 * sensor. The controller is looked up once, at the start of a ride, so the vehicle must have it
 * attached by then; without one, contacts are ignored.
 */
#include "game/vehicles/bike/BikeTrigger.h"

#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleController.h"

namespace Game {
namespace {

PerRun<int> collisionSensorLayerNumber{-1};

}

void BikeTrigger::OnCreated() {
    // The layer number is shared by all triggers, and -1 means that it has not been looked up yet.
    if (*collisionSensorLayerNumber == -1) *collisionSensorLayerNumber = LayerNamed("CollisionSensor");
}

void BikeTrigger::Init() {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<DrivableVehicle> vehicle = parent ? parent->Get<DrivableVehicle>() : nullptr;
    controller = vehicle ? vehicle->controller : nullptr;
}

void BikeTrigger::StartRide() {
    Object().SetActive(true);
    SetEnabled(true);
    Init();
}

void BikeTrigger::EndRide() {
    SetEnabled(false);
    Object().SetActive(false);
}

void BikeTrigger::OnVolumeEnter(Collider& other) {
    // A trigger that is switched off may still hear of pairs that began before.
    if (!IsEnabled()) return;
    // Without this the rider's own colliders would throw him off.
    if (other.Object().GetInParents<Player>() || other.Object().Layer() == *collisionSensorLayerNumber) return;
    if (!PlayerInteractionsManager::Instance()->inVehicle || !controller) return;
    if (controller->Object().IsActive() && controller->IsEnabled()) controller->DropFrom();
}

}
