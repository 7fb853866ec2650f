#include "game/progression/shop/preview/PreviewDummy.h"

#include "engine/animation/Animator.h"

namespace Game {

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType animaType) {
    // Written every time: hiding the room resets the animator's parameters.
    Object().Get<Animator>()->SetInt(AnimationStateName, static_cast<int>(animaType));
}

void PreviewIKHandler::OnCreated() {
    Object().Get<Animator>()->IkEvent.Subscribe(this, &PreviewIKHandler::ReachForWeapon);
}

void PreviewIKHandler::ReachForWeapon(IkGoals& goals) {
    if (!DoIKAnimation) return;
    goals.LeftHand = {.Position = leftIKHandTarget->Position(),
                      .PositionWeight = ikWeightHand,
                      .Rotation = leftIKHandTarget->Rotation(),
                      .Hint = leftIKHandHint->Position(),
                      .HintWeight = ikWeightElbow};
}

}
