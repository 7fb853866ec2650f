/*
 * Counts the fingers on a control to tell whether it is held, and lets a tap act only when the
 * control and the widget groups above it are interactable. A toggle flips its state before it
 * raises Changed.
 */
#include "engine/ui/controls/Button.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace Engine {

namespace {

constexpr Color HeldShade{0.72f, 0.72f, 0.72f, 1};
constexpr Color OffShade{0.7f, 0.7f, 0.7f, 0.5f};

}

bool Control::IsInteractable() const {
    const auto allows = [](const Ref<WidgetGroup>& group) { return group->Interactable; };
    return Interactable && std::ranges::all_of(Object().GetAllInParents<WidgetGroup>(), allows);
}

Color Control::Shade() const {
    if (!Interactable) return OffShade;
    return IsHeld() ? HeldShade : Colors::White;
}

void Control::OnPointerDown(const PointerEvent&) {
    ++fingers;
}

void Control::OnPointerUp(const PointerEvent&) {
    // An up that comes after OnDeactivated has zeroed the count would otherwise take it to -1, and
    // the next press would not show.
    fingers = std::max(fingers - 1, 0);
}

void Button::Click() {
    if (IsLive() && IsInteractable()) Clicked();
}

void Toggle::SetOn(bool value) {
    on = value;
    if (OnLook) OnLook->SetActive(on);
    if (OffLook) OffLook->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    SetOn(!on);
    Changed(on);
}

}
