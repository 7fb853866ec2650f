/*
 * Owns the input slots and has one GameInput at a time fill them on each update. The inputs are
 * collected from the same object at creation, and the preset picks the current one. Group switches
 * decide which slots accept values.
 */
#include "game/input/InputManager.h"

#include "game/camera/CameraInstance.h"
#include "game/input/GameInput.h"

namespace Game {

namespace {

bool Covers(InputGroup group, InputType type) {
    switch (group) {
        // These ranges rest on the declaration order of InputType: a value added between Fire and
        // Action joins the Character group.
        case InputGroup::CameraMove: return type <= InputType::Aim;
        case InputGroup::Character: return type >= InputType::Fire && type <= InputType::Action;
        default: return group == InputGroup::All;
    }
}

}

Ref<InputManager> InputManager::Instance() {
    return instance ? instance : CameraInstance::CreateInstance<InputManager>("CameraInput");
}

void InputManager::OnCreated() {
    instance = this;
    // A slot's index equals the number of its type, which GameInput::SetInput relies on to find
    // it.
    for (int index = 0; InputSlot & slot : inputs) slot.Type = static_cast<InputType>(index++);
    GameInputs = Object().GetAll<GameInput>();
    SetInputPreset(InputPreset);
    // SetInput ignores a disabled slot, so every group starts enabled.
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::SetInputPreset(Game::InputPreset preset) {
    const auto found = std::ranges::find(GameInputs, preset, [](const auto& input) { return input->PresetType(); });
    // A preset that no input offers leaves both the current input and the field as they were.
    if (found == GameInputs.end()) return;
    currInput = *found;
    InputPreset = preset;
}

void InputManager::EnableInputGroup(InputGroup group, bool enable) {
    for (InputSlot& slot : inputs) {
        if (Covers(group, slot.Type)) slot.Enabled = enable;
    }
}

void InputManager::ResetInputArray() {
    // Only the flag is cleared; the old value stays in the slot, so readers must check Valid
    // first.
    for (InputSlot& slot : inputs) slot.Valid = false;
}

void InputManager::GameUpdate() {
    IsValid = true;
    if (!currInput) return;
    // The reset follows the flag of the input used so far, even if the next line replaces it.
    if (currInput->ResetInputArray) ResetInputArray();
    // Picks up a preset written straight to the field, in time for this same update.
    if (currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
}

}
