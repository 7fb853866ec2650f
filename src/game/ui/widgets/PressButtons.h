/*
 * Turns touches on a control into events without arguments, so that listeners need not deal with
 * pointers.
 */
#pragma once

#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Game {

// Fires as soon as the finger goes down, without waiting for a whole click.
class ButtonOnDown : public Component, public IPressHandler {
public:
    Event<> OnDownEvents;

    void OnPointerDown(const PointerEvent&) override { OnDownEvents(); }
};

// Fires on the release alone and ignores the press.
class ButtonOnUp : public Component, public IPressHandler {
public:
    Event<> OnUpEvents;

    void OnPointerUp(const PointerEvent&) override { OnUpEvents(); }
};

/// Passes a control's press, drag and release on, after the control itself has heard them.
class PointerEventTrigger : public Component, public IPressHandler, public IDragHandler {
public:
    Event<> PointerDown;
    Event<> BeginDrag;
    Event<> EndDrag;
    Event<> PointerUp;

    void OnPointerDown(const PointerEvent&) override { PointerDown(); }
    void OnPointerUp(const PointerEvent&) override { PointerUp(); }
    void OnBeginDrag(const PointerEvent&) override { BeginDrag(); }
    // Movement is not passed on: listeners hear only where a drag begins and ends.
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }
};

}
