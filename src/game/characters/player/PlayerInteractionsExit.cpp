/*
 * Takes the player out of a vehicle, whether by choice, by death or at once. GetOutFromVehicle
 * first returns the hips to the player's skeleton, then leaves in a way that depends on deep
 * water, vehicle kind and speed, and last resets camera and controls and lets HandBackVehicle
 * release the vehicle. DieInCar reports the death and cancels an unfinished entry before it uses
 * the same path. InstantExitVehicle skips the choice of animation and restores the skeleton
 * itself. The skeleton fields must have been noted by an earlier entry.
 */
#include "engine/animation/Animator.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/music/RadioManager.h"
#include "game/input/Controls.h"
#include "game/missions/events/GameEventManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/helicopter/DrivableHelicopter.h"

namespace Game {
namespace {

// Metres per second.
constexpr float DropFromSpeedCar = 15;
// From 7 the rider jumps off a moving motorbike, and from 20 the jump also turns him into a
// ragdoll.
constexpr float DropFromSpeedMoto = 7;
constexpr float DropFromSpeedFastMoto = 20;

constexpr float JumpOutFromCarAnimationLenght = 1.05f;
constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;

float SpeedOf(DrivableVehicle& vehicle) {
    return Length(vehicle.MainRigidbody()->Velocity());
}

}

// Refuses while the body still glides to the door or the bones are still blending, since either
// would keep working on a player who has left.
bool PlayerInteractionsManager::IsPossibleGetOut() const {
    return LastDrivableVehicle && inVehicle && !MovePlayerToVehicle &&
           !PlayerManager::Instance()->AnimationController->TweakStart;
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    // During the seat blend the hips were moved into the vehicle's skeleton; left there, they
    // would stay behind when the body goes.
    ResetCharacterHipsParent();
    // Deep water overrides the vehicle kind, so no jump is played there whatever the speed.
    if (LastDrivableVehicle->DeepInWater) {
        GetOutInDeepWater();
    } else {
        LeaveByKind(isRaggdol);
    }

    CameraManager& camera = *CameraManager::Instance();
    camera.SetMode(camera.ActivateModeOnStart)->SetCameraConfigMode("Default");
    if (!isRaggdol) camera.SetCameraTarget(Player()->Object());
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    // Comes after the leaving routines because it clears inVehicle and calls the vehicle's GetOut.
    HandBackVehicle();
    if (LastDrivableVehicle->IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
}

void PlayerInteractionsManager::LeaveByKind(bool isRaggdol) {
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car: return GetOutOfCar();
        case VehicleType::Motorbike: return GetOutOfMoto(isRaggdol);
        case VehicleType::Copter: return GetOutOfHelicopter();
        case VehicleType::Bicycle:
            ResetCharacterHipsParent();
            // On a bicycle the whole skeleton may sit in the vehicle, not just the hips, so it has
            // to return to the player's model before he gets off.
            SwitchSkeletons(false, true);
            return Player()->GetInOutVehicle(false, false, *LastDrivableVehicle, false);
        default:
            // GetInClosedCabin hid the model on entry, so it is shown again here.
            Player()->rootModel->SetActive(true);
            Player()->GetInOutVehicle(false, false, *LastDrivableVehicle, false);
    }
}

void PlayerInteractionsManager::GetOutOfCar() {
    DrivableVehicle& car = *LastDrivableVehicle;
    // Read before StopVehicle below, so that it describes the car as the player left it.
    const bool crash = !car.controller || !car.controller->EnabledToExit();
    // Both conditions must hold for a jump, and the car then rolls on. At 20 m/s a car without an
    // exit animation is stopped and left the ordinary way, as is any car at 10.
    if (SpeedOf(car) >= DropFromSpeedCar && car.HasExitAnimation()) {
        return Player()->JumpOutFromVehicle({.animationTimeLength = JumpOutFromCarAnimationLenght}, car);
    }
    if (car.controller) car.controller->StopVehicle(true);
    Player()->GetInOutVehicle(false, false, car, crash);
    Player()->ResetRotation();
}

// At 5 m/s the bike is stopped and the rider gets off; at 10 he jumps and stays on his feet; at 25
// he jumps and becomes a ragdoll. With isRaggdol set the first way is taken at any speed.
void PlayerInteractionsManager::GetOutOfMoto(bool isRaggdol) {
    DrivableVehicle& bike = *LastDrivableVehicle;
    const float speed = SpeedOf(bike);
    if (speed >= DropFromSpeedMoto && !isRaggdol) {
        Player()->Object().SetParent(nullptr);
        Player()->ResetRotation();
        Player()->JumpOutFromVehicle({.animationTimeLength = JumpOutFromMotoAnimationLenght,
                                      .isReplaceOnRagdoll = speed >= DropFromSpeedFastMoto},
                                     bike);
        // Releases the lock that GetInMoto put on the body, so the abandoned bike moves freely
        // again.
        bike.MainRigidbody()->SetLocks({});
    } else {
        Player()->ResetRotation();
        bike.StopVehicle();
        Player()->GetInOutVehicle(false, false, bike, isRaggdol);
    }
}

void PlayerInteractionsManager::GetOutOfHelicopter() {
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    const Ref<DrivableHelicopter> helicopter = vehicle.Object().Get<DrivableHelicopter>();
    // Stepping out is for a helicopter on the ground, or a copter without the DrivableHelicopter
    // component; otherwise the player jumps into the air.
    if (!helicopter || helicopter->IsGrounded()) return Player()->GetInOutVehicle(false, false, vehicle, false);
    Player()->JumpOutFromVehicle({.animationTimeLength = JumpOutFromHelicopterAnimationLenght,
                                  .isReplaceOnRagdoll = false,
                                  .jumpInAir = true,
                                  .revertYRotateOnFinish = true},
                                 vehicle);
}

// Serves every vehicle kind, so it undoes both special entries: the bicycle's borrowed skeleton
// and the hidden model of a closed cabin.
void PlayerInteractionsManager::GetOutInDeepWater() {
    Player()->Object().SetParent(nullptr);
    if (LastDrivableVehicle->GetVehicleType() == VehicleType::Bicycle) SwitchSkeletons(false, true);
    Player()->rootModel->SetActive(true);
    Player()->GetInOutVehicle(false, false, *LastDrivableVehicle, true);
    Player()->ResetRotation();
}

void PlayerInteractionsManager::HandBackVehicle() {
    // Reaches the arms through the vehicle's controller, so it runs before GetOut.
    SetHandsOnHandlebar(false);
    if (LastDrivableVehicle->VehicleSpecificPrefab->HasRadio) RadioManager::Instance()->DisableRadio();
    MiniMap::Instance()->ResetTarget();
    LastDrivableVehicle->GetOut();
    Player()->ProceedDriverStatus(*LastDrivableVehicle, false, 0);
    // Makes the next button change wait even if its caller asks for none, so that the get-in
    // button does not pop up at once.
    outFromCar = true;
    inVehicle = false;
    if (GameEventManager::HasInstance()) GameEventManager::Instance()->RefreshQwestArrow();
    sitInVehicle = false;
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    PlayerDieManager::Instance()->dieInCar = true;
    PlayerDieManager::Instance()->OnPlayerDie();
    CameraManager::Instance()->SetMode(Modes::Type::Dead);
    // GetOutFromVehicle refuses during a glide or a seat blend. Clearing both first lets a player
    // who dies halfway through an entry still be taken out.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    if (Player()->IsTransformer) return InstantExitVehicle();

    GetOutFromVehicle(false);
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (vehicle.GetVehicleType() == VehicleType::Car) {
        const float length = vehicle.HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0;
        // The dead driver must not get up again, and a car without an exit animation gets a length
        // of 0.
        Player()->JumpOutFromVehicle({.canWakeUp = false, .animationTimeLength = length}, vehicle);
    } else if (vehicle.GetVehicleType() == VehicleType::Motorbike || vehicle.GetVehicleType() == VehicleType::Bicycle ||
               vehicle.GetVehicleType() == VehicleType::Copter) {
        Player()->Object().SetParent(nullptr);
        Player()->ReplaceOnRagdoll(false, false);
    }
}

// Finds the vehicle through the body's parent, and does nothing if the body is not attached to
// one. It does not ask IsPossibleGetOut, so it cancels the glide and the blend itself.
void PlayerInteractionsManager::InstantExitVehicle() {
    SceneObject& body = Player()->Object();
    const Ref<DrivableVehicle> vehicle = body.Parent() ? body.Parent()->Get<DrivableVehicle>() : nullptr;
    if (!vehicle) return;
    // The shared steps below, such as HandBackVehicle, work on this field, so it must name the
    // vehicle that is really being left.
    LastDrivableVehicle = vehicle;
    if (vehicle->controller) vehicle->controller->StopVehicle(true);
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    ResetCharacterHipsParent();
    body.SetParent(nullptr);
    if (vehicle->GetVehicleType() == VehicleType::Bicycle) SwitchSkeletons(false, true);
    RestoreSkeleton();
    Player()->GetInOutVehicle(false, false, *vehicle, false);
    Player()->ResetRotation();

    CameraManager::Instance()->ResetCameraMode();
    CameraManager::Instance()->SetCameraTarget(body);
    Controls::SetControlsByType(ControlsType::Character);
    HandBackVehicle();
}

// Undoes the reparenting done by MoveCharacterToSitPosition.
void PlayerInteractionsManager::ResetCharacterHipsParent() {
    characterHips->SetParent(skeletonOfCharacter);
}

void PlayerInteractionsManager::RestoreSkeleton() {
    Player()->rootModel->SetActive(true);
    skeletonOfCharacter->SetParent(Player()->rootModel);
    PlayerManager::Instance()->AnimationController->MainAnimator->Rebind();
    // Position and rotation are left out and so fall back to their defaults, while the scale is
    // kept. This follows the rebind, so that the root ends up at the model's origin.
    skeletonOfCharacter->SetLocalPose({.Scale = skeletonOfCharacter->LocalScale()});
}

}
