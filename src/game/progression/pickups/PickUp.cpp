/*
 * Carries a pick-up from its appearance to its return. Activation clears the taken mark left from
 * an earlier use; a touch leads to the virtual TakePickUp, whose overrides give their gift and end
 * in the base step here.
 */
#include "game/progression/pickups/PickUp.h"

#include "engine/physics/Collider.h"
#include "game/characters/sensors/CharacterSensor.h"
#include "game/core/pool/PoolManager.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/sectors/SectorManager.h"

namespace Game {

void PickUp::OnActivated() {
    PickUpManager::Instance()->OnPickupAppeared(*this);
}

void PickUp::OnFrame() {
    constexpr float DegreesPerFrame = 1;
    RotateCenter->Rotate(Euler(0, DegreesPerFrame, 0));
}

void PickUp::OnVolumeEnter(Collider& other) {
    // The collider may sit on a child of the vehicle, so the status is looked for among its
    // parents.
    const Ref<VehicleStatus> vehicle = other.Object().GetInParents<VehicleStatus>();
    if (other.Object().Get<CharacterSensor>() || (vehicle && vehicle->Faction == Faction::Player)) TakePickUp();
}

void PickUp::TakePickUp() {
    // The find is recorded first, because the manager still reads the object and its position, and
    // the return may destroy it.
    PickUpManager::Instance()->OnTakedPickup(*this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    if (!PoolManager::Instance()->ReturnToPool(Object())) Object().Destroy();
}

void PickUp::CheckSector() {
    if (SectorManager::Instance()->IsLeftBehind(Object().Position())) ReturnPickup();
}

}
