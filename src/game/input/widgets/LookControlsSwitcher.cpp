/*
 * Hands the view from the look pad to the fire button's own joy pad while the button is held, and
 * presses the configured input buttons for as long. Release undoes all of it, whether the finger
 * lifts, the object is deactivated or the app's focus changes.
 */
#include "game/input/widgets/LookControlsSwitcher.h"

#include "engine/ui/controls/ButtonHandler.h"
#include "game/input/widgets/Sticks.h"
#include "game/input/widgets/TouchPad.h"

namespace Game {

void LookControlsSwitcher::OnCreated() {
    if (!TouchPad) TouchPad = Object().Parent()->GetInChildren<Game::TouchPad>();
    if (!JoyPad) JoyPad = Object().Get<Game::JoyPad>();
    if (!ButtonHandler) ButtonHandler = Object().Get<Engine::ButtonHandler>();

    if (!TouchPad) Log::Error("Can't find TouchPad");
    if (!JoyPad) Log::Error("Can't find JoyPad");
    if (!ButtonHandler) Log::Error("Can't find ButtonHandler");
    if (!TouchPad || !JoyPad || !ButtonHandler) SetEnabled(false);
}

void LookControlsSwitcher::OnStarted() {
    JoyPad->OnStarted();
}

void LookControlsSwitcher::OnActivated() {
    JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnPointerDown(const PointerEvent& pointer) {
    // Both publish the same axes, so the pad must let go of them first.
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    JoyPad->OnPointerDown(pointer);
    for (const std::string& name : InputButtons) ButtonHandler->Press(name);
}

void LookControlsSwitcher::Release() {
    // Deactivation leads here too, even when OnCreated has switched the component off for want of
    // a widget.
    if (!TouchPad || !JoyPad || !ButtonHandler) return;
    // The joy pad goes off before the look pad comes on, for the same reason as in OnPointerDown.
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    JoyPad->ResetJoyPad();
    for (const std::string& name : InputButtons) ButtonHandler->Release(name);
}

}
