/*
 * Passes pointer events that reach this widget on to the control that shares its place on the
 * screen. A press records the control and its handlers in fingers under the pointer's id, and the
 * release and drag that follow go by that record, even if the finger has moved elsewhere.
 */
#include "game/ui/tutorial/ClickableReverse.h"

namespace Game {

Ref<SceneObject> ClickableReverse::ControlAt(Vec2 screenPoint) const {
    for (const Ref<SceneObject>& hit : WidgetsAt(screenPoint)) {
        // Skips this widget, which would otherwise send the events back to itself.
        if (hit != &Object()) return hit;
    }
    return nullptr;
}

void ClickableReverse::OnPointerDown(const PointerEvent& pointer) {
    const Ref<SceneObject> control = ControlAt(pointer.Position);
    const auto handlers = HandlersOn<IPressHandler>(control);
    fingers[pointer.Id] = {pointer, control, handlers};
    Deliver(handlers, &IPressHandler::OnPointerDown, pointer);
}

void ClickableReverse::Release(const PointerEvent& pointer) {
    const auto finger = fingers.find(pointer.Id);
    if (finger == fingers.end()) return;
    // Emptying the list keeps OnDeactivated from sending a second release. The entry itself stays,
    // as a drag may still have to end.
    Deliver(std::exchange(finger->second.downPressedComponents, {}), &IPressHandler::OnPointerUp, pointer);
}

void ClickableReverse::OnPointerClick(const PointerEvent& pointer) {
    const Ref<SceneObject> control = ControlAt(pointer.Position);
    // A click counts only if it began and ended over the same control.
    if (control == ControlAt(pointer.PressPosition)) {
        Deliver(HandlersOn<IClickHandler>(control), &IClickHandler::OnPointerClick, pointer);
    }
}

void ClickableReverse::OnDrag(const PointerEvent& pointer) {
    const auto finger = fingers.find(pointer.Id);
    if (finger == fingers.end()) return;
    const auto handlers = finger->second.dragedComponents = HandlersOn<IDragHandler>(finger->second.Control);
    Deliver(handlers, &IDragHandler::OnDrag, pointer);
}

void ClickableReverse::OnEndDrag(const PointerEvent& pointer) {
    if (const auto finger = fingers.extract(pointer.Id)) {
        Deliver(finger.mapped().dragedComponents, &IDragHandler::OnEndDrag, pointer);
    }
}

void ClickableReverse::OnDeactivated() {
    // Ends each press and drag still open, so no control is left held down. fingers is emptied
    // first, so a handler that calls back in finds no entry.
    for (const auto& [id, finger] : std::exchange(fingers, {})) {
        Deliver(finger.downPressedComponents, &IPressHandler::OnPointerUp, finger.Pointer);
        Deliver(finger.dragedComponents, &IDragHandler::OnEndDrag, finger.Pointer);
    }
}

}
