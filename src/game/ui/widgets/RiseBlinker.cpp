/*
 * Compares the slider with its value of the frame before.
 */
#include "game/ui/widgets/RiseBlinker.h"

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Slider.h"

namespace Game {

void RiseBlinker::OnActivated() {
    // Activation takes a fresh baseline, so the value found then cannot blink.
    if (Watched) lastValue = Watched->Value();
}

void RiseBlinker::OnFrame() {
    if (!Watched) return;
    const float value = Watched->Value();
    if (value > lastValue && Glow) Glow->SetTrigger("Blink");
    lastValue = value;
}

}
