#pragma once

#include "game/input/widgets/AxisWidget.h"

namespace Game {

/// An invisible area whose axes follow the motion of a finger.
class TouchPad : public AxisWidget {
public:
    using ControlStyle = PadMotion::ControlStyle;

    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;

    void OnPointerDown(const PointerEvent& pointer) override { motion.Press(pointer, ControlType); }
    void OnPointerUp(const PointerEvent&) override {
        motion.Release();
        SetAxes({});
    }

protected:
    void OnFrame() override {
        if (motion.IsDragging()) SetAxes(motion.Step(ControlType) * Sensitivity);
    }

    /// Otherwise a finger that stayed down meanwhile would whip the view round on the pad's return.
    void OnDeactivated() override {
        motion.Release();
        AxisWidget::OnDeactivated();
    }

private:
    PadMotion motion;
};

}
