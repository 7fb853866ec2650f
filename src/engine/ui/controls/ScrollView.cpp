/*
 * Scrolls by moving the content's anchored position, and works out the offset from where the
 * content lies instead of storing it. Drags, the wheel, Reveal and the glide all end in MoveTo,
 * which clamps. OnLateFrame measures the speed during a drag and glides on with it afterwards.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/scene/time/Time.h"
#include "engine/ui/Widget.h"

namespace Engine {

namespace {

constexpr float UnitsPerNotch = 120;
constexpr float GlideDrag = 4;        ///< Per second.
constexpr float SpeedSmoothing = 20;  ///< Per second.
constexpr float SlowestGlide = 5;

}

float ScrollView::Offset() const {
    const Rect view = Object().Get<Widget>()->LocalRect();
    const Rect content = Content->LocalRect();
    const Vec3 position = Content->Object().LocalPosition();
    // The content's local position is added to its own rectangle, so it has to be a direct child.
    // With the view's top at 200 and the content's at 300, the offset is 100.
    return Horizontal ? view.Min.x - (position.x + content.Min.x) : position.y + content.Max.y - view.Max.y;
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = Content->Size() - Object().Get<Widget>()->Size();
    return std::max(Horizontal ? excess.x : excess.y, 0.f);
}

void ScrollView::ScrollTo(float offset) {
    speed = 0;
    MoveTo(offset);
}

void ScrollView::Reveal(const Widget& widget) {
    Widget& own = *Object().Get<Widget>();
    own.UpdateLayout();
    const Rect view = own.LocalRect();
    const Vec2 belowMin = glm::max(view.Min - own.ScreenToLocal(widget.ScreenRect().Min), 0.f);
    const Vec2 aboveMax = glm::max(own.ScreenToLocal(widget.ScreenRect().Max) - view.Max, 0.f);
    // A widget that ends 30 units below a vertical view raises the offset by 30; one already in
    // view leaves it as it is.
    ScrollTo(Offset() + (Horizontal ? aboveMax.x - belowMin.x : belowMin.y - aboveMax.y));
}

void ScrollView::MoveTo(float offset) {
    const Vec2 position = Content->AnchoredPosition();
    const float step = Clamp(offset, 0, MaxOffset()) - Offset();
    Content->SetAnchoredPosition(position + (Horizontal ? Vec2(-step, 0) : Vec2(0, step)));
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const Vec2 moved = pointer.Delta / Vec2(Object().Scale());
    const float step = Horizontal ? -moved.x : moved.y;
    draggedThisFrame += step;
    MoveTo(Offset() + step);
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * UnitsPerNotch);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame, 0.f);
    if (!Content || seconds <= 0) return;
    if (dragging) {
        // A finger that rests before lifting feeds in zeros, so the speed dies down and no flick
        // follows.
        speed = Lerp(speed, dragged / seconds, SpeedSmoothing * seconds);
        return;
    }
    // The exponential makes the slowdown independent of the frame rate: over 0.25 seconds the
    // speed falls to about 37 percent.
    speed = std::abs(speed) < SlowestGlide ? 0 : speed * std::exp(-GlideDrag * seconds);
    MoveTo(Offset() + speed * seconds);
}

void ScrollView::OnDeactivated() {
    dragging = false;
    speed = 0;
}

}
