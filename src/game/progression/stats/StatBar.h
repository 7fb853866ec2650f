#pragma once

#include "game/progression/stats/CharacterStatDisplay.h"

namespace Engine {
class Animator;
class Image;
class Slider;
}

namespace Game {

/// Shows a stat on the slider of its object (range 0..1), and blinks when the stat changes.
class StatBar : public CharacterStatDisplay {
public:
    bool DoSetColor = false;
    Color BarColor = Colors::White;
    float fillAmountPercent = 1;  ///< The slider's value when the stat is full.
    bool DoBlink = true;
    Ref<Animator> BlinkingAnimator;  ///< Has the trigger "Blink" and an image; found below the bar when not set.

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    /// A hidden bar blinks when it is next shown.
    void Blink(Color color);
    void BlinkRed() { Blink(Colors::Red); }
    void BlinkGreen() { Blink(Colors::Green); }

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    Ref<Slider> FindSlider();
    void ColorFill();
    void FindBlinker();

    Ref<Slider> slider;
    Ref<Image> blinkingImage;
    bool delayedBlink = false;
};

/// Shows a stat as a whole number in the label of its object.
class StatText : public CharacterStatDisplay {
public:
    void UpdateDisplayValue() override;
    void OnChanged(float) override {}
};

}
