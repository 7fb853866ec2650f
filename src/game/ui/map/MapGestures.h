#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Engine {
class Widget;
}

namespace Game {

/// On the full map: a long, still press drops the user's mark, and every release taps the mark under the finger.
class TouchPadForUserMark : public Component, public IPressHandler {
public:
    static constexpr float DraggingTolerance = 10;  ///< Pixels.

    float TouchTime = 1;   ///< In hundreds of frames.
    Ref<Widget> MainRect;  ///< The map on screen.

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    void OnFrame() override;

private:
    Vec3 MapOffsetOf(Vec2 screenPoint) const;

    bool touching = false;
    int heldFrames = 0;
    Vec3 lastMarkPosition{};
    Vec2 lastPointerPosition{};
};

/// Publishes by how many pixels two fingers have closed in this frame. The mouse wheel stands in for them.
class ZoomPinch : public Component, public IPressHandler {
public:
    std::string AxisName = "MapZoom";

    void OnPointerDown(const PointerEvent&) override { touching = true; }
    void OnPointerUp(const PointerEvent&) override { touching = false; }

protected:
    void OnActivated() override { zoomAxis.Register(AxisName); }
    void OnDeactivated() override { zoomAxis.Release(); }
    void OnFrame() override;

private:
    bool touching = false;
    VirtualAxis zoomAxis;
};

}
