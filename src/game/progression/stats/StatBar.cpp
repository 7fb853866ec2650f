/*
 * Draws a stat as a slider or as a number. The bar looks its slider up on first use and keeps it,
 * because an update may come before OnCreated has run. A blink requested while the bar is not live
 * is remembered and started on the next activation.
 */
#include "game/progression/stats/StatBar.h"

#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"

namespace Game {

void StatBar::OnCreated() {
    if (DoSetColor) ColorFill();
    if (DoBlink || BlinkingAnimator) FindBlinker();
    CharacterStatDisplay::OnCreated();
}

void StatBar::OnActivated() {
    // The earlier request has already put its colour into the tint when DoSetColor is on, so the
    // tint is handed back. The flag is cleared before the call, since Blink may set it again.
    if (std::exchange(delayedBlink, false)) Blink(blinkingImage->Tint);
}

// Inactive children count too, as the slider may be hidden when it is first needed. If there is
// none, the component disables itself, and callers must check for null.
Ref<Slider> StatBar::FindSlider() {
    if (!slider) slider = Object().GetInChildren<Slider>(Inactive::Include);
    if (!slider) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
    }
    return slider;
}

void StatBar::ColorFill() {
    if (!FindSlider()) return;
    if (!slider->Fill) return Log::Error("Can't set the color because fillRect is null");
    const Ref<Image> fillImage = slider->Fill->Object().Get<Image>();
    if (!fillImage) return Log::Error("Can't set the color because can't find Image");
    fillImage->Tint = BarColor;
}

void StatBar::FindBlinker() {
    if (!BlinkingAnimator) BlinkingAnimator = Object().GetInChildren<Animator>();
    if (!BlinkingAnimator) return Log::Error("Can't find blinkingAnimator");
    blinkingImage = BlinkingAnimator->Object().Get<Image>();
    if (!blinkingImage) Log::Error("Can't find blinkingImage");
}

void StatBar::UpdateDisplayValue() {
    // With a fillAmountPercent of 0.8, a stat at 50 of 100 puts the slider at 0.4.
    if (FindSlider()) slider->SetValue(fillAmountPercent * Clamp01(current / max));
}

void StatBar::OnChanged(float) {
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(Color color) {
    if (!BlinkingAnimator || !blinkingImage) return;
    if (DoSetColor) blinkingImage->Tint = color.WithAlpha(0);
    if (IsLive())
        BlinkingAnimator->SetTrigger("Blink");
    else
        delayedBlink = true;
}

void StatText::UpdateDisplayValue() {
    if (const Ref<Label> text = Object().GetInChildren<Label>(Inactive::Include)) {
        text->Text = Format::Fixed(current);
    } else {
        Log::Error("Can't find Text");
        SetEnabled(false);
    }
}

}
