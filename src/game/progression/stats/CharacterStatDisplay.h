#pragma once

#include "game/Game.h"

namespace Game {

/// Shows a CharacterStat.
class CharacterStatDisplay : public Component {
public:
    float current = 0;
    float max = 100;
    bool DoSlowUpdate = false;    ///< Also redraw on a timer.
    float SlowUpdateRate = 0.5f;  ///< Seconds.

    void Setup(float newMax, float newCurrent) {
        SetMax(newMax);
        SetCurrent(newCurrent);
    }
    void SetCurrent(float value) { current = max > 0 ? Clamp(value, 0, max) : value; }
    void SetMax(float value) {
        if (value > 0) max = value;
    }

    /// May be called before the display has been created.
    virtual void UpdateDisplayValue() = 0;
    virtual void OnChanged(float amount) = 0;

protected:
    void OnCreated() override {
        if (DoSlowUpdate) Every(SlowUpdateRate, SlowUpdateRate, &CharacterStatDisplay::UpdateDisplayValue);
    }
};

}
