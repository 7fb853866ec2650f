/*
 * Turns touches and calls from code into presses of named virtual buttons, and remembers the held
 * names so that deactivation can release them.
 */
#include "engine/ui/controls/ButtonHandler.h"

#include <algorithm>

#include "engine/input/VirtualInput.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

void ButtonHandler::Press(const std::string& name) {
    // A name is listed once however often it is pressed, so a single Release ends it.
    if (std::ranges::find(held, name) == held.end()) held.push_back(name);
    VirtualInput::Press(name);
}

void ButtonHandler::Release(const std::string& name) {
    if (std::erase(held, name) > 0) VirtualInput::Release(name);
}

void ButtonHandler::OnPointerDown(const PointerEvent& pointer) {
    const Ref<Control> control = Object().Get<Control>();
    if (Name.empty() || (control && !control->IsInteractable())) return;
    fingers.insert(pointer.Id);
    Press(Name);
}

void ButtonHandler::OnPointerUp(const PointerEvent& pointer) {
    fingers.erase(pointer.Id);
    // With two fingers down, lifting the first leaves the button held.
    if (fingers.empty()) Release(Name);
}

void ButtonHandler::OnDeactivated() {
    fingers.clear();
    for (const std::string& name : std::exchange(held, {})) VirtualInput::Release(name);
}

}
