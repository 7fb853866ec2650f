#pragma once

#include "engine/ui/controls/Button.h"

namespace Engine {

class Widget;

/// A value in a range, shown from left to right. A press moves it to the finger before later components hear of the
/// press.
class Slider : public Control, public IDragHandler {
public:
    Ref<Widget> Fill;    ///< Stretched over the value's share of its parent. Its object has the fill's Image.
    Ref<Widget> Handle;  ///< Optional; travels along its parent.
    bool WholeNumbers = false;
    Event<float> Changed;  ///< By the player only.

    float Value() const { return value; }
    /// Clamps to the range.
    void SetValue(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float lowest, float highest);
    void SetMax(float highest) { SetRange(min, highest); }
    float Fraction() const;

    Color Shade() const override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnCreated() override { SetValue(value); }

private:
    float min = 0;
    float max = 1;
    float value = 0;
};

}
