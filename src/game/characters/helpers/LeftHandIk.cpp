/*
 * The weapon's grip point finds the handler above it and moves the handler's target and hint
 * objects every frame, and the handler copies them into the animator's goals when the IK event
 * comes. DoIKAnimation links the two: the grip point sets it on finding a handler and clears it on
 * deactivation.
 */
#include "game/characters/helpers/LeftHandIk.h"

#include "engine/animation/Animator.h"
#include "game/characters/motor/AnimationController.h"

namespace Game {

void LeftHandIkHandler::OnStarted() {
    Object().Get<Animator>()->IkEvent.Subscribe(this, &LeftHandIkHandler::OnIk);
}

void LeftHandIkHandler::OnIk(IkGoals& goals) {
    // Returning early leaves the goals as they came, so the animation keeps the hand.
    if (!IsHolding()) return;
    LimbGoal& hand = goals.LeftHand;
    hand.Position = leftIKHandTarget->Position();
    hand.PositionWeight = ikWeightHand;
    hand.Rotation = leftIKHandTarget->Rotation();
    hand.Hint = leftIKHandHint->Position();
    hand.HintWeight = ikWeightElbow;
}

bool ShootinIKHandler::IsHolding() const {
    return DoIKAnimation && Object().Get<AnimationController>()->IsAming();
}

void IKPointOnGun::OnFrame() {
    // A pooled weapon is activated before it is put in a hand, so its holder is looked for here.
    if (!IKHandler) {
        IKHandler = Object().GetInParents<LeftHandIkHandler>();
        if (!IKHandler) return;
        IKHandler->DoIKAnimation = true;
    }
    IKHandler->leftIKHandTarget->SetPosition(Object().Position());
    if (LeftHandHintOnWeapon) IKHandler->leftIKHandHint->SetPosition(LeftHandHintOnWeapon->Position());
}

void IKPointOnGun::OnDeactivated() {
    // Forgetting the handler makes the next activation search again, as a pooled weapon may then
    // be in another hand.
    if (const auto handler = std::exchange(IKHandler, nullptr)) handler->DoIKAnimation = false;
}

}
