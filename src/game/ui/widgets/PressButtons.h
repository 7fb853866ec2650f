#pragma once

#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Game {

class ButtonOnDown : public Component, public IPressHandler {
public:
    Event<> OnDownEvents;

    void OnPointerDown(const PointerEvent&) override { OnDownEvents(); }
};

class ButtonOnUp : public Component, public IPressHandler {
public:
    Event<> OnUpEvents;

    void OnPointerUp(const PointerEvent&) override { OnUpEvents(); }
};

}
