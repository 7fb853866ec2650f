/*
 * Ties a widget's virtual axes to the time it is active, and turns one finger's position into a
 * direction or a movement per frame. Press must come before Step, which measures from the points
 * it stores.
 */
#include "game/input/widgets/AxisWidget.h"

#include "engine/input/Touches.h"
#include "engine/platform/Device.h"

namespace Game {

void AxisWidget::OnActivated() {
    if (UsesX()) horizontal.Register(HorizontalAxisName);
    if (UsesY()) vertical.Register(VerticalAxisName);
}

void AxisWidget::OnDeactivated() {
    horizontal.Release();
    vertical.Release();
}

void AxisWidget::SetAxes(Vec2 value) {
    horizontal.Set(value.x);
    vertical.Set(value.y);
}

void PadMotion::Press(const PointerEvent& pointer, ControlStyle style) {
    finger = pointer.Id;
    lastInput = pointer.Position;
    if (style != ControlStyle::Absolute) onDownPosition = previousTouchPos = pointer.Position;
}

Vec2 PadMotion::Position() {
    // Once the touch is gone the last known position stands in, so the value does not jump.
    if (const std::optional<Touch> touch = finger ? Touches::Find(*finger) : std::nullopt) lastInput = touch->Position;
    return lastInput;
}

Vec2 PadMotion::Step(ControlStyle style) {
    const Vec2 position = Position();
    const Vec2 moved = position - std::exchange(previousTouchPos, position);
    const Vec2 screen = Device::Current().ScreenSize();
    switch (style) {
        // On a 1920 by 1080 screen a move of 192 pixels gives 0.1.
        case ControlStyle::Look: return moved / std::max(screen.x, screen.y);
        case ControlStyle::Swipe: return Normalized(moved);
        default: return Normalized(position - onDownPosition);
    }
}

}
