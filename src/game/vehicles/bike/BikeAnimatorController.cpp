/*
 * Copies the bicycle's state into its animator each frame and runs the seating of the rider. Init
 * sets crashed, which holds pedals and steering at zero until Sitting clears it; meanwhile
 * OnLateFrame blends the bones and swaps the skeletons. DeInit has to run between rides, because
 * it clears sit, and no new seating starts while that is set.
 */
#include "game/vehicles/bike/BikeAnimatorController.h"

#include "engine/animation/Animator.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/vehicles/bike/BikeController.h"

namespace Game {

void BikeAnimatorController::Init(Ref<Animator> anim) {
    tweakingTimer = 0;
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    bikeController = Object().Get<BikeController>();
    bikeController->crashed = true;
    animator = anim;
    if (animator) animator->SetEnabled(true);
}

void BikeAnimatorController::OnFrame() {
    if (!bikeController || !playerInteractionsManager) return;
    if (playerInteractionsManager->inVehicle && !sit) {
        Start(Sitting());
        sit = true;
    }
    if (!animator) return;
    const BikeController& bike = *bikeController;
    // Steering of -1..1 becomes 0..1, so 0.5 is straight ahead.
    animator->SetFloat("Steer", (bike.steerInput + 1) * 0.5f);
    animator->SetInt("Direction", static_cast<int>(bike.MotorInput));
    // At 90 of 180 km/h this gives 2. A top speed of 0 would otherwise divide by zero.
    animator->SetFloat("Speed", bike.maxSpeed > 0 ? bike.Speed * maxAnimatorSpid / bike.maxSpeed : 0);
    animator->SetBool("Revers", bike.reversing);
}

Routine BikeAnimatorController::Sitting() {
    isTweaking = true;
    // The two extra frames let OnLateFrame finish the blend and swap the skeletons before the
    // get-on pose starts.
    co_await Seconds(2 * Time::Delta() + tweakingTimeout);
    if (animator) animator->SetBool("Enter", true);
    co_await Seconds(TimeToSit);
    if (animator) animator->SetBool("Sit", true);
    bikeController->crashed = false;
}

void BikeAnimatorController::OnLateFrame() {
    if (!isTweaking || !playerInteractionsManager) return;
    PlayerInteractionsManager& interactions = *playerInteractionsManager;
    tweakingTimer += Time::Delta();
    if (interactions.CharacterHips() && interactions.DriverHips())
        interactions.TweakingSkeleton(*interactions.CharacterHips(), *interactions.DriverHips(), tweakingTimer);
    if (tweakingTimer < tweakingTimeout) return;
    interactions.SwitchSkeletons(true, true);
    tweakingTimer = 0;
    isTweaking = false;
}

void BikeAnimatorController::DeInit() {
    // A Sitting still waiting would otherwise clear crashed after the ride has ended.
    StopAllRoutines();
    isTweaking = false;
    if (animator) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
    animator = nullptr;
    sit = false;
}

}
