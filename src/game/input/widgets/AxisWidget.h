#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Game {

/// An on-screen control that publishes up to two virtual axes while it is enabled.
class AxisWidget : public Component, public IPressHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    bool UsesX() const { return AxesToUse != AxisOption::OnlyVertical; }
    bool UsesY() const { return AxesToUse != AxisOption::OnlyHorizontal; }
    void SetAxes(Vec2 value);

private:
    VirtualAxis horizontal;
    VirtualAxis vertical;
};

/// Turns the path of one finger into a value for each frame.
class PadMotion {
public:
    enum class ControlStyle {
        Absolute,  ///< The direction from a fixed point.
        Relative,  ///< The direction from the press.
        Swipe,     ///< The direction of this frame's movement.
        Look,      ///< This frame's movement, in lengths of the screen's longer side.
    };

    Vec2 onDownPosition{};
    Vec2 previousTouchPos{};

    void Press(const PointerEvent& pointer, ControlStyle style);
    void Release() { finger.reset(); }
    bool IsDragging() const { return finger.has_value(); }
    /// Where the finger is, or was last.
    Vec2 Position();
    Vec2 Step(ControlStyle style);

private:
    std::optional<int> finger;
    Vec2 lastInput{};
};

}
