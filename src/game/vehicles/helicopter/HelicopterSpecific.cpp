#include "game/vehicles/helicopter/HelicopterSpecific.h"

#include "engine/animation/Animator.h"

namespace Game {

void HelicopterSpecific::SwingCabin(bool isGettingIn) const {
    if (!CabinAnimator) return;
    CabinAnimator->SetBool(EnterAnimatorBool, isGettingIn);
    CabinAnimator->SetTrigger(OpenCabineTrigger);
}

}
