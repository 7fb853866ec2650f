#pragma once

#include "engine/ui/touch/Pointer.h"

namespace Engine {

class Widget;

/// Slides a child that is larger than itself under a finger or the mouse wheel. It glides on after a flick, also while
/// the game is paused. Add a `ClipArea` beside it.
class ScrollView : public Component, public IDragHandler, public IPressHandler, public IWheelHandler {
public:
    Ref<Widget> Content;
    bool Horizontal = false;  ///< Otherwise vertical.

    /// Canvas units from the content's top (or left) edge to the view's.
    float Offset() const;
    float MaxOffset() const;
    /// Clamps, and stops any glide.
    void ScrollTo(float offset);
    /// Scrolls no further than it takes to show all of a widget of the content.
    void Reveal(const Widget& widget);

    void OnPointerDown(const PointerEvent&) override { speed = 0; }
    void OnBeginDrag(const PointerEvent&) override { dragging = true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;

protected:
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    void MoveTo(float offset);

    bool dragging = false;
    float draggedThisFrame = 0;
    float speed = 0;  ///< Canvas units a second.
};

}
