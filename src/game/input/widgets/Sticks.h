#pragma once

#include "engine/math/Curve.h"
#include "game/input/widgets/AxisWidget.h"

namespace Engine {
class Widget;
}

namespace Game {

/// A thumb and a base, siblings both, that leave their places under a finger and return afterwards.
class StickWidget : public AxisWidget {
public:
    float MovementRange = 100;  ///< Canvas units from the base to full deflection.
    Ref<Widget> Thumb;
    Ref<Widget> Base;

protected:
    void OnCreated() override { RememberStartPositions(); }

    void RememberStartPositions();
    void ReturnToStartPositions();
    void JumpTo(Vec2 screenPoint);
    /// Puts the thumb under the finger, along the axes in use, and gives its offset from the base.
    Vec2 DragThumbTo(Vec2 screenPoint);

private:
    struct Places {
        Vec2 Thumb;
        Vec2 Base;
    };

    std::optional<Places> start;
};

/// The move stick.
class Joystick : public StickWidget, public IDragHandler {
public:
    bool DebugLog = false;
    bool StaticPosition = false;  ///< Otherwise the stick jumps under the finger.
    Curve InputModefaer = Curve::Linear({{0, 0}, {1, 1}});

    void ResetJoyStick();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { ResetJoyStick(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Publish(Vec2 stick);
};

/// A floating stick and pad in one: it gives the finger's motion or, at rest, its offset. Its base's local origin is
/// the screen's bottom right corner.
class JoyPad : public StickWidget {
public:
    using ControlStyle = PadMotion::ControlStyle;

    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    bool UsePad = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0;  ///< The dead zone, as a fraction of the range.
    float Multipler = 1;

    void ResetJoyPad();
    void ResetJoypadPosition() { ReturnToStartPositions(); }

    void OnStarted() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { ResetJoyPad(); }

protected:
    void OnFrame() override;
    void OnDeactivated() override;
    void OnAppFocus(bool) override { ResetJoyPad(); }

private:
    void DragBaseAlong(Vec2 offset);
    float StickValue(float offset) const;

    PadMotion motion;
};

}
