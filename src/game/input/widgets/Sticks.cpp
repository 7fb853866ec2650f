/*
 * Moves the thumb and base images of the on-screen sticks and publishes the offset between them as
 * axis values. Joystick works from pointer events and holds its value between them, while JoyPad
 * polls its finger each frame and can mix pad movement with stick deflection. Both return to their
 * start places and publish zero when reset.
 */
#include "game/input/widgets/Sticks.h"

#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/Widget.h"
#include "game/core/GameManager.h"

namespace Game {

void StickWidget::RememberStartPositions() {
    // Taken only once, since later calls may find the images already moved by a finger.
    if (!start) start = Places{Thumb->AnchoredPosition(), Base->AnchoredPosition()};
}

void StickWidget::ReturnToStartPositions() {
    RememberStartPositions();
    Thumb->SetAnchoredPosition(start->Thumb);
    Base->SetAnchoredPosition(start->Base);
}

void StickWidget::JumpTo(Vec2 screenPoint) {
    Thumb->Object().SetPosition({screenPoint, 0});
    Base->Object().SetPosition({screenPoint, 0});
}

Vec2 StickWidget::DragThumbTo(Vec2 screenPoint) {
    const Vec3 base = Base->Object().Position();
    // An axis that the widget does not use stays on the base, so it adds nothing to the offset.
    Thumb->Object().SetPosition({UsesX() ? screenPoint.x : base.x, UsesY() ? screenPoint.y : base.y, 0});
    return Vec2(Thumb->Object().LocalPosition() - Base->Object().LocalPosition());
}

void Joystick::OnActivated() {
    AxisWidget::OnActivated();
    ReturnToStartPositions();
}

void Joystick::OnDeactivated() {
    // Zero must be published while the axes are still registered.
    ResetJoyStick();
    AxisWidget::OnDeactivated();
}

void Joystick::ResetJoyStick() {
    ReturnToStartPositions();
    Publish({});
}

void Joystick::OnPointerDown(const PointerEvent& pointer) {
    // A fixed stick answers the press at once. A floating one moves under the finger and gives no
    // value until it is dragged.
    StaticPosition ? OnDrag(pointer) : JumpTo(pointer.Position);
}

void Joystick::OnDrag(const PointerEvent& pointer) {
    const Vec2 offset = DragThumbTo(pointer.Position);
    // With a range of 100, an offset of (100, 100) puts the thumb at about (71, 71), yet both axes
    // reach their full 1 before the curve.
    Thumb->Object().SetLocalPosition(Base->Object().LocalPosition() + Vec3(ClampLength(offset, MovementRange), 0));
    // The thumb stays in a circle, but the value fills a square.
    Publish({Clamp(offset.x, -MovementRange, MovementRange), Clamp(offset.y, -MovementRange, MovementRange)});
}

void Joystick::Publish(Vec2 stick) {
    // The curve sees only the size of the push, and the sign is put back afterwards, so both
    // directions respond alike.
    const auto shaped = [this](float value) { return Sign(value) * InputModefaer.Evaluate(std::abs(value)); };
    const Vec2 input = stick / MovementRange;
    const Vec2 output{shaped(input.x), shaped(input.y)};
    SetAxes(output);

    if (!DebugLog) return;
    GameManager::DebugLog("({}, {})", stick.x, stick.y);
    GameManager::DebugLog("({:.3f}, {:.3f}) -> ({:.3f}, {:.3f})", input.x, input.y, output.x, output.y);
}

void JoyPad::OnStarted() {
    if (motion.onDownPosition == Vec2{}) motion.onDownPosition = motion.previousTouchPos = Thumb->Object().Position();
}

void JoyPad::OnDeactivated() {
    ResetJoyPad();
    AxisWidget::OnDeactivated();
}

void JoyPad::ResetJoyPad() {
    ReturnToStartPositions();
    motion.Release();
    SetAxes({});
}

void JoyPad::OnPointerDown(const PointerEvent& pointer) {
    JumpTo(pointer.Position);
    motion.Press(pointer, PadControlStyle);
}

void JoyPad::OnFrame() {
    if (!motion.IsDragging() || !(UseJoy || UsePad)) return;
    const Vec2 offset = DragThumbTo(motion.Position());
    DragBaseAlong(offset);

    Vec2 pointerDelta = UsePad ? motion.Step(PadControlStyle) : Vec2{};
    // The stick steps in when the pad reports no movement, so a finger held still away from the
    // base keeps turning the view.
    if (UseJoy && pointerDelta == Vec2{})
        pointerDelta = Vec2{StickValue(offset.x), StickValue(offset.y)} * JoySensitivity;
    SetAxes(pointerDelta * Multipler);
}

void JoyPad::DragBaseAlong(Vec2 offset) {
    const Vec2 room = ScreenCanvas::Of(Object())->Size() - MovementRange;
    // The base trails the thumb by at most the range: with a range of 100, a thumb 150 to the
    // right pulls the base 50 along. The clamp below then keeps the base a full range inside the
    // canvas edges.
    const Vec2 base = Vec2(Thumb->Object().LocalPosition()) - ClampLength(offset, MovementRange);
    Base->Object().SetLocalPosition({Clamp(base.x, -room.x, -MovementRange), Clamp(base.y, MovementRange, room.y), 0});
}

float JoyPad::StickValue(float offset) const {
    // A limit of 1 would leave no span to interpolate over, so settings out of range give no
    // deflection.
    if (JoySensitivityLimit < 0 || JoySensitivityLimit >= 1 || MovementRange < 1) return 0;
    // With a limit of 0.2 and a range of 100, an offset of 60 gives (60 - 20) / (100 - 20) = 0.5.
    return Sign(offset) * InverseLerp(JoySensitivityLimit * MovementRange, MovementRange, std::abs(offset));
}

}
