/*
 * Moves the player between walking and driving. MoveToCarFunction walks toward CarToMove until the
 * player is in reach or out of time, then hands over to the interactions manager; GetInOutVehicle
 * switches the walking parts and either plays an animation or places the player at once.
 * MoveToCarTimer links the two, since a walk that timed out leaves it at the limit and so makes
 * the entry instant. A jump from a vehicle takes its own route, a routine with waits that ends in
 * LandFromJump.
 */
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/sensors/CharacterSensor.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"

namespace Game {
namespace {

constexpr float BlocketMoveToCarSpeed = 7;  ///< km/h above which the walk's time does not count.
constexpr float RangeToStop = 15;
constexpr float DistanceForDoor = 0.5f;  ///< Squared.

/// The hips must drag the rest of the ragdoll along, so they get several times the vehicle's velocity.
constexpr float ThrowFactor = 3;
constexpr Vec3 ThrowLift{0, 0.2f, 0};

}

void Player::MoveToCarFunction(Vec2 moveInput) {
    if (!MoveToCar) {
        SteerByStick();
        MoveToCarTimer = 0;
        return EndWalk();
    }
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    DrivableVehicle& vehicle = *interactions.LastDrivableVehicle;
    const auto enter = [&] {
        EndWalk();
        interactions.InteractionWithVehicle();
    };

    // Counts only an unbroken wait: at 8 km/h the timer falls back to 0, at 7 it still grows.
    MoveToCarTimer = vehicle.Speed() > BlocketMoveToCarSpeed ? 0 : MoveToCarTimer + Time::Step;
    // Tested before the stick and the range, so a walk that is out of time enters from wherever
    // the player stands.
    if (MoveToCarTimer >= MoveToCarTimeout && interactions.IsAbleToInteractWithVehicle()) return enter();
    const bool lost = !vehicle.IsLive() || Distance(Object().Position(), vehicle.Object().Position()) > RangeToStop;
    if (lost || moveInput != Vec2{}) {
        EndWalk();
        return interactions.RemoveObstacles();
    }
    // Without an agent nothing steers the player, and only the timeout above can still lead into
    // the vehicle.
    if (!agent) return;

    agent->SetEnabled(true);
    // Off the navigation mesh, as on a roof, the straight way is the only one.
    const Vec3 next = agent->SetDestination(CarToMove->Position()) ? agent->SteeringTarget() : CarToMove->Position();
    move = SmoothVelocityVector(Normalized(next - Object().Position()));
    Vec3 offset;
    // The limit of 0.5 is a squared length, about 0.71 in plain distance. The door test fills
    // `offset`, which the walk has no use for.
    if (LengthSquared(CarToMove->Position() - Object().Position()) <= DistanceForDoor &&
        interactions.IsAbleToInteractWithVehicle() &&
        !vehicle.IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, true)) {
        enter();
    }
}

// Leaves MoveToCarTimer alone, so that GetInOutVehicle can still see a timeout.
void Player::EndWalk() {
    MoveToCar = false;
    if (agent) agent->SetEnabled(false);
}

// The filter is two-dimensional, so its y holds the world's z; height is dropped and the result is
// level.
Vec3 Player::SmoothVelocityVector(Vec3 v) {
    velocityFilter.AddSample({v.x, v.z});
    return Normalized(Vec3{velocityFilter.GetValue().x, 0, velocityFilter.GetValue().y});
}

void Player::GetInOutVehicle(bool isInOut, bool force, DrivableVehicle& vehicle, bool crash) {
    SwitchWalkingParts(!isInOut);
    Vec3 offset{};
    if (isInOut) {
        SetEnabled(false);
        if (WaterEffect) WaterEffect->Stop();
        if (weaponController) weaponController->HideWeapon();
        if (MoveToCarTimer >= MoveToCarTimeout || !vehicle.HasEnterAnimation()) {
            EnterToVehicleInstantly(vehicle);
            // Cleared so that this timeout does not make a later entry instant as well.
            MoveToCarTimer = 0;
        } else {
            PlayInOut(true, force, vehicle, offset);
        }
    } else {
        animController->MainAnimator->SetEnabled(true);
        const bool abrupt = crash || !vehicle.HasExitAnimation();
        if (abrupt) ShowWeapon();
        // The door test must come first: it fills `offset`, and with `abrupt` on the left a crash
        // would skip it and pass on a zero offset.
        if (vehicle.IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, false) || abrupt) {
            ForcedOutOfTheVehicle(offset, vehicle);
        } else {
            PlayInOut(false, force, vehicle, offset);
        }
        vehicle.ResetDriver();
    }
    CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent(isInOut);
}

// The body is kinematic while the parts are off, so physics does not push the player about inside
// the vehicle; a transformer's body is left as it is.
void Player::SwitchWalkingParts(bool on) {
    animController->SetEnabled(on);
    collider->SetEnabled(on);
    dontGoThroughThings->SetEnabled(on);
    CharacterSensor->Object().SetActive(on);
    if (!IsTransformer) rigidbody->SetKinematic(!on);
}

void Player::PlayInOut(bool isInOut, bool force, DrivableVehicle& vehicle, Vec3 offset) {
    vehicle.AnimateGetInOut = true;
    // Decided before SetPosition moves the player, because the side follows from where the player
    // is now. On the way in `offset` is zero.
    const bool toLeft = vehicle.PointOnTheLeft(Object().Position() + offset);
    if (!isInOut && !IsTransformer) Object().SetPosition(vehicle.GetExitPosition(toLeft));
    animController->GetInOutVehicle(vehicle.GetVehicleType(), isInOut, force, toLeft, false, false);
}

void Player::EnterToVehicleInstantly(DrivableVehicle& vehicle) {
    vehicle.AnimateGetInOut = false;
    animController->MainAnimator->SetEnabled(false);
    if (!IsTransformer) Object().SetPositionAndRotation(vehicle.GetExitPosition(false), {});
    if (vehicle.IsControlsPlayerAnimations()) return;

    animController->SetGetInTrigger(vehicle);
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    // The animator is off, so the seated pose is made by matching the character's skeleton to the
    // driver's.
    interactions.MoveCharacterToSitPosition(*interactions.CharacterHips(), *interactions.DriverHips(), 1);
    interactions.TweakingSkeleton(*interactions.CharacterHips(), *interactions.DriverHips(), 1);
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, DrivableVehicle& vehicle) {
    Object().SetParent(nullptr);
    animController->MainAnimator->Rebind();
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    Object().SetPosition(vehicle.Object().Position() + offset);
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

// A null vehicle only skips the driver reset, as the routine works on LastDrivableVehicle. An
// earlier jump is stopped first so that two never run at once.
void Player::JumpOutFromVehicle(const Jump& jump, Ref<DrivableVehicle> vehicle) {
    if (IsTransformer) return;
    jumpOut.Stop();
    jumpOut = Start(JumpOut(jump));
    if (vehicle) vehicle->ResetDriver();
}

// Takes its own copy of the jump, since the caller's may be gone after the first wait.
Routine Player::JumpOut(Jump jump) {
    animController->TweakStart = false;
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    animController->MainAnimator->SetEnabled(true);
    // Held for the whole routine, so a change of LastDrivableVehicle during the waits does not
    // matter.
    const Ref<DrivableVehicle> vehicle = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    animController->GetInOutVehicle(vehicle->GetVehicleType(), false, false, true, true, jump.jumpInAir);
    co_await NextPhysicsStep();

    const Ref<SceneObject> spot = vehicle->VehiclePoints.JumpOutPosition;
    if (spot && !Dead && vehicle->IsLive()) Object().SetPosition(spot->Position());
    CameraManager::Instance()->SetCameraTarget(GetHips());
    co_await Seconds(jump.animationTimeLength);
    // The velocity is read now, after the wait, so the throw matches the vehicle's motion at
    // landing and not at the jump.
    LandFromJump(jump, vehicle->MainRigidbody()->Velocity());
}

void Player::LandFromJump(const Jump& jump, Vec3 vehicleVelocity) {
    Object().SetParent(nullptr);
    SwitchWalkingParts(true);
    SetEnabled(true);
    animController->ExitAnimEnd();
    CameraManager& camera = *CameraManager::Instance();
    if (jump.isReplaceOnRagdoll) {
        ReplaceOnRagdoll(jump.canWakeUp && !Dead, false);
        camera.SetCameraTarget(GetRagdollHips());
        // Only the vehicle's velocity is scaled: at (10, 0, 0) the hips gain (30, 0.2, 0),
        // whatever their mass.
        GetRagdollHips()->Get<RigidBody>()->AddForce(vehicleVelocity * ThrowFactor + ThrowLift,
                                                     ForceMode::VelocityChange);
    }
    if (jump.revertYRotateOnFinish) {
        Object().SetForward(-Object().Forward());
        camera.RenderCamera->Object().SetForward(Object().Forward());
    }
    ResetRotation();
}

void Player::ApplyOffset(Vec3 offset) {
    Start(ApplyOffsetDelay(offset));
}

Routine Player::ApplyOffsetDelay(Vec3 offset) {
    co_await EndOfFrame();
    Object().Translate(offset, Space::World);
}

// Getting out only returns the hit box; the hook set below on the way in does the clean-up.
void Player::ProceedDriverStatus(DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime) {
    PoolManager& pool = *PoolManager::Instance();
    if (!isGettingIn) {
        pool.ReturnToPool(InitiatedDriverStatus);
        return;
    }
    SceneObject& hitBox = pool.GetFromPool(DriverStatusPrefab);
    // Pooled boxes are used again, so the vehicle must stop listening before this one goes back.
    // The member is emptied at the same moment, which DelayedDriverStatusActivator relies on.
    pool.AddBeforeReturnEvent(hitBox,
                              {this, [this, listener = &vehicle](SceneObject&) {
                                   std::exchange(InitiatedDriverStatus, nullptr)->DamageEvent.UnsubscribeAll(listener);
                               }});
    hitBox.SetParent(vehicle.Object());
    const VehicleSpecific& interior = *vehicle.VehicleSpecificPrefab;
    hitBox.SetLocalPose({interior.PlayerDriverStatusPosition, Euler(interior.PlayerDriverStatusRotation)});

    InitiatedDriverStatus = hitBox.Get<DriverStatus>();
    InitiatedDriverStatus->DamageEvent.Subscribe(&vehicle, &DrivableVehicle::OnDriverStatusDamageEvent);
    InitiatedDriverStatus->Init(Object(), vehicle.DriverIsVulnerable());
    vehicle.CurrentDriver = InitiatedDriverStatus;
    if (delayedActivateTime <= 0) return;
    hitBox.SetActive(false);
    After(delayedActivateTime, &Player::DelayedDriverStatusActivator);
}

// May find nothing, if the player has left the vehicle before the delay ran out.
void Player::DelayedDriverStatusActivator() {
    if (InitiatedDriverStatus) InitiatedDriverStatus->Object().SetActive(true);
}

}
