#pragma once

#include "game/input/InputSlot.h"

namespace Game {

class GameInput;

/// Turns the on-screen controls into one slot for each kind of input. Physics steps read the latest frame's.
class InputManager : public Component {
public:
    Game::InputPreset InputPreset = Game::InputPreset::ThirdPerson;
    bool IsValid = false;  ///< From the first frame on.

    static Ref<InputManager> Instance();

    const InputSlot& GetInput(InputType type) const { return inputs.at(static_cast<int>(type)); }
    /// The slot's bool or Vec2, or `fallback` when it was not filled in this frame.
    template <class T>
    T GetInput(InputType type, T fallback) const {
        const InputSlot& slot = GetInput(type);
        return slot.Valid ? std::get<T>(slot.Value) : fallback;
    }
    const InputSlots& GetInputArray() const { return inputs; }

    /// Changes nothing when this object has no such preset.
    void SetInputPreset(Game::InputPreset preset);
    Ref<GameInput> GetInputPresetCurrent() const { return currInput; }
    void EnableInputGroup(InputGroup group, bool enable);
    void ResetInputArray();
    /// The camera manager calls this once a frame.
    void GameUpdate();

protected:
    void OnCreated() override;

private:
    static inline Ref<InputManager> instance;

    InputSlots inputs;
    std::vector<Ref<GameInput>> GameInputs;
    Ref<GameInput> currInput;
};

}
