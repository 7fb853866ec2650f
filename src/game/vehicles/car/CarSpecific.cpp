/*
 * Looks after a car's pooled interior: its door swings, its body colour and the pose it goes back
 * in. Init must come first, since DeInit takes the pose from the prefab found there.
 */
#include "game/vehicles/car/CarSpecific.h"

#include "engine/animation/Animator.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/Utils.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game {

void CarSpecific::SwingDoor(VehicleDoor door, bool isGettingIn) const {
    if (!CarAnimator) return;
    // Set before the trigger, so the direction is already right when the swing begins.
    CarAnimator->SetBool(EnterInCarAnimatorBool, isGettingIn);
    CarAnimator->SetTrigger(door == VehicleDoor::RightDoor ? RightDoorOpenTrigger : LeftDoorOpenTrigger);
}

void CarSpecific::Init() {
    prefab = PoolManager::Instance()->PrefabOf(Object());
    const Ref<DrivableVehicle> chosen = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    // The player's last choice may be another model than the one whose door an NPC opens.
    if (chosen && chosen->VehicleSpecificPrefab == prefab) chosen->ChangeBodyColor(BodyRenderers);
}

void CarSpecific::DeInit() {
    // A swing may be cut short; without this the next borrower would get a half-open door.
    if (CarAnimator && prefab) Utils::CopyTransforms(prefab->CarAnimator->Object(), CarAnimator->Object());
}

}
