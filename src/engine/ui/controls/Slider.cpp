/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle.
 * Touches set the value through the same SetValue that code calls, but only they raise Changed.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Widget.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    value = Clamp(WholeNumbers ? std::round(newValue) : newValue, min, max);
    const float fraction = Fraction();
    if (Fill) Fill->SetAnchors({0, 0}, {fraction, 1});
    if (Handle) Handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    SetValue(value);
}

float Slider::Fraction() const {
    return InverseLerp(min, max, value);
}

Color Slider::Shade() const {
    return Colors::White;
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsInteractable()) return;
    const Ref<Widget> moving = Handle ? Handle : Fill;
    // The anchors are fractions of the parent's rectangle, so the finger is measured in that one
    // and not in the moving part's.
    const Widget& track = *(moving ? *moving->Object().Parent() : Object()).Get<Widget>();
    const Rect area = track.LocalRect();
    const float before = value;
    SetValue(Lerp(min, max, InverseLerp(area.Min.x, area.Max.x, track.ScreenToLocal(pointer.Position).x)));
    if (value != before) Changed(value);
}

}
