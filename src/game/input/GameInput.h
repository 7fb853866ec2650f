#pragma once

#include "game/input/InputSlot.h"
#include "game/input/SampleFilter.h"

namespace Game {

/// One way of filling the input slots. It sits on the hub's object.
class GameInput : public Component {
public:
    bool ResetInputArray = true;  ///< Every slot is made invalid before it fills them.

    virtual InputPreset PresetType() const = 0;
    virtual void UpdateInput(InputSlots& slots) = 0;

protected:
    static void SetInput(InputSlots& slots, InputType type, InputSlot::Content value);

    InputFilter padFilter{10, 0.6f};
};

class ThirdPersonInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputSlots& slots) override;
};

/// The third person's controls, and a way point wherever the player sets the map's pin: the input of the
/// demonstration controllers, which walk a body there.
class RPGInput : public ThirdPersonInput {
public:
    LayerMask GroundMask;  ///< What the way point stands on, under the pin.

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(InputSlots& slots) override;

private:
    std::optional<Vec3> lastPin;
};

}
