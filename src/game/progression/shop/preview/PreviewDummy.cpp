#include "game/progression/shop/preview/PreviewDummy.h"

#include "engine/animation/Animator.h"

namespace Game {

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType animaType) {
    // Written every time: hiding the room resets the animator's parameters.
    Object().Get<Animator>()->SetInt(AnimationStateName, static_cast<int>(animaType));
}

}
