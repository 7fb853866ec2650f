/*
 * Turns the motion of a finger around an image into a steering axis. A press slides the image
 * until its rim meets the finger, drags add the change in the finger's angle to the wheel, and the
 * physics step draws the result and eases a released wheel back to 0.
 */
#include "game/input/widgets/Wheel.h"

#include "engine/ui/Widget.h"

namespace Game {

void Wheel::OnCreated() {
    home = WheelImage->AnchoredPosition();
}

void Wheel::OnActivated() {
    axis.Register(horizontalAxisName);
}

void Wheel::OnDeactivated() {
    LetGo();
    axis.Release();
}

void Wheel::OnPointerDown(const PointerEvent& pointer) {
    // Starts from home, and clears the steering flag so that the drag below only records the
    // finger's angle.
    LetGo();
    SceneObject& image = WheelImage->Object();
    const Vec2 size = WheelImage->Size();
    const float radius = std::min(size.x, size.y) / 2 * image.Scale().x;
    const Vec2 outward = Normalized(pointer.Position - Vec2(image.Position()));
    image.SetPosition({pointer.Position - outward * radius, 0});
    OnDrag(pointer);
}

void Wheel::OnDrag(const PointerEvent& pointer) {
    const Vec2 spoke = Normalized(pointer.Position - Vec2(WheelImage->Object().Position()));
    if (spoke == Vec2{}) return;
    const float angle = std::atan(spoke.y / spoke.x) * RadToDeg;
    // Going from 85 to 95 degrees reads as 85, then -85: a step of -170, which is dropped.
    const float step = angle - std::exchange(fingerAngle, angle);
    // The angle jumps by half a turn where the finger passes above or below the centre.
    const bool turns = std::exchange(_isSteering, true) && std::abs(step) <= 90;
    SetAngle(Clamp(_currWheelAngle + (turns ? step : 0), -MaxMinRotationAngle, MaxMinRotationAngle));
}

void Wheel::LetGo() {
    _isSteering = false;
    WheelImage->SetAnchoredPosition(home);
}

void Wheel::OnPhysicsStep() {
    constexpr float Centred = 0.01f;  // The easing alone would never reach the exact 0 that means "released".
    if (!_isSteering) {
        const float eased = Lerp(_currWheelAngle, 0, Time::Delta() * WheelMoveSmoothness);
        SetAngle(std::abs(eased) < Centred ? 0 : eased);
    }
    WheelImage->Object().SetLocalRotation(Euler(0, 0, _currWheelAngle));
}

void Wheel::SetAngle(float degrees) {
    _currWheelAngle = degrees;
    // At a limit of 540, 270 degrees counter-clockwise gives -0.5.
    axis.Set(-degrees / MaxMinRotationAngle);
}

}
