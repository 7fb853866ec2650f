#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Game {

/// One axis that on-screen buttons set: a pair of pedals.
class ControlButtonManager : public Component {
public:
    std::string AxisName = "Vertical";

    void SetAxis(float value) { axis.Set(value); }
    float Axis() const { return axis.Value(); }

protected:
    void OnActivated() override { axis.Register(AxisName); }
    void OnDeactivated() override { axis.Release(); }

private:
    VirtualAxis axis;
};

/// Holds a manager's axis at one value while it is pressed.
class AxisButton : public Component, public IPressHandler {
public:
    Ref<ControlButtonManager> Manager;
    float Value = 1;
    Ref<AxisButton> Opposite;  ///< Takes the axis back when it is still held as this one is let go.

    void OnPointerDown(const PointerEvent&) override {
        held = true;
        Manager->SetAxis(Value);
    }

    void OnPointerUp(const PointerEvent&) override {
        held = false;
        Manager->SetAxis(Opposite && Opposite->held ? Opposite->Value : 0);
    }

private:
    bool held = false;
};

}
