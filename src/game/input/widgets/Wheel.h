#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Engine {
class Widget;
}

namespace Game {

/// The steering wheel, turned by a finger on its rim. Clockwise gives a positive axis.
class Wheel : public Component, public IPressHandler, public IDragHandler {
public:
    Ref<Widget> WheelImage;
    float MaxMinRotationAngle = 540;  ///< Degrees each way.
    float WheelMoveSmoothness = 1;    ///< The share of its angle that a released wheel loses in a second.
    std::string horizontalAxisName = "Horizontal";

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;

private:
    void LetGo();
    void SetAngle(float degrees);

    VirtualAxis axis;
    Vec2 home{};  ///< The image's anchored position.
    bool _isSteering = false;
    float _currWheelAngle = 0;  ///< Counter-clockwise.
    float fingerAngle = 0;
};

}
