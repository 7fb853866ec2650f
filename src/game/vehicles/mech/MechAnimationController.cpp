#include "game/vehicles/mech/MechAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/vehicles/mech/DrivableMech.h"
#include "game/vehicles/mech/MechGunController.h"
#include "game/vehicles/mech/MechInputs.h"

namespace Game {
namespace {

constexpr ParameterId TurnHash{"Turn"}, ForwardHash{"Forward"}, UpHash{"Up"}, DownHash{"Down"}, Right90Hash{"Right90"},
    Left90Hash{"Left90"}, Turn180Hash{"Turn180"}, makeShootHash{"MakeShoot"};

/// Below this much stick on either axis the mech counts as standing still.
constexpr float StandingInput = 0.1f;

}

void MechAnimationController::OnCreated() {
    animator = Object().Get<Engine::Animator>();
    if (!animator) animator = Object().GetInChildren<Engine::Animator>(Inactive::Include);
    drivableMech = Object().GetInParents<DrivableMech>();
}

void MechAnimationController::CheckGround() {
    const Vec3 origin = (drivableMech ? drivableMech->Object() : Object()).Position() + Axis::Up * GroundRayLift;
    for (const RayHit& hit : Physics::RaycastAll(origin, Axis::Down, GroundRayLength, groundLayerMask)) {
        if (!hit.Collider->IsTrigger()) OnGround = true;
    }
}

void MechAnimationController::Move(const MechInputs& inputs) {
    animator->SetFloat(ForwardHash, inputs.move.y);
    animator->SetFloat(TurnHash, inputs.move.x);
    if (isSpider) return;

    makeShoot = false;
    if (buttonsAvailableForUse) {
        if (inputs.right90) {
            animator->SetTrigger(Right90Hash);
            buttonsAvailableForUse = false;
        } else if (inputs.left90) {
            animator->SetTrigger(Left90Hash);
            buttonsAvailableForUse = false;
        } else if (inputs.move.y <= turnBackInputValue) {
            animator->SetTrigger(Turn180Hash);
            buttonsAvailableForUse = false;
        }
    }
    if (!inputs.right90 && !inputs.left90 && inputs.move.y >= turnBackInputValue && !buttonsAvailableForUse)
        buttonsAvailableForUse = true;

    const Ref<MechGunController> guns = drivableMech ? drivableMech->GunController() : nullptr;
    const bool still = inputs.move.y < StandingInput && std::abs(inputs.move.x) < StandingInput;
    if (still && inputs.fire && guns) {
        const Ref<CameraManager> camera = CameraManager::Instance();
        makeShoot = camera && guns->DirectionPermittedForShooting(camera->RenderCamera->Object().Forward());
    }
    animator->SetBool(makeShootHash, makeShoot);
}

void MechAnimationController::StandUp() {
    (drivableMech ? drivableMech->Object() : Object()).SetRotation({});
    // A driver who climbs back in while it still sits down must not have the animator switched off under him.
    CancelCalls(&MechAnimationController::DisableAnimator);
    animator->SetEnabled(true);
    animator->SetTrigger(UpHash);
}

void MechAnimationController::Down() {
    animator->SetTrigger(DownHash);
    After(DisableAnimatorDelay, &MechAnimationController::DisableAnimator);
}

void MechAnimationController::DisableAnimator() {
    animator->SetEnabled(false);
}

}
