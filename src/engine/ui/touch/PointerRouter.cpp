/*
 * Finds the widgets under a screen point and turns raw touches and wheel turns into handler calls.
 * A press picks its target from the topmost hit and stores a gesture under the finger's id; later
 * moves and the lift look that gesture up, and are ignored if there is none. Handlers may hide
 * controls or feed in further touches while they run, so state is copied or cleared before events
 * go out.
 */
#include "engine/ui/touch/PointerRouter.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/DevGui.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSystem.h"

namespace Engine {

namespace {

constexpr float DragThreshold = 10;  ///< Pixels.

template <class... Handlers>
bool Handles(SceneObject& object) {
    return (!HandlersOn<Handlers>(object).empty() || ...);
}

template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !Handles<Handlers...>(*object)) object = object->Parent();
    return object;
}

bool Covers(const Widget& widget, Vec2 screenPoint) {
    const Rect area = widget.LocalRect();
    const Vec2 point = widget.ScreenToLocal(screenPoint);
    if (!area.Contains(point)) return false;
    // Dividing by the size makes the round area an ellipse that touches the edges. In a 100 by 50
    // area a point 50 right of the centre gives 0.5 and hits, while a corner gives about 0.71 and
    // misses.
    return !widget.RoundHitArea || Length((point - area.Center()) / area.Size()) <= 0.5f;
}

// Children go before their parent and later siblings before earlier ones, which yields topmost
// first. An inactive object, or one without a widget, hides its whole subtree from touches.
void CollectHits(SceneObject& object, Vec2 point, std::vector<Ref<SceneObject>>& hits) {
    const Ref<Widget> widget = object.Get<Widget>();
    if (!widget || !object.IsActive()) return;
    if (const Ref<WidgetGroup> group = object.Get<WidgetGroup>();
        group && (!group->TakesTouches || group->Alpha <= 0)) {
        return;
    }
    const bool covered = Covers(*widget, point);
    // Only a clip area cuts its children off at its edge; under other widgets a child that sticks
    // out can still be hit.
    if (!covered && object.Get<ClipArea>()) return;
    for (SceneObject* child : object.Children() | std::views::reverse) CollectHits(*child, point, hits);
    if (covered && (widget->BlocksTouches || Handles<IPressHandler, IClickHandler, IDragHandler>(object))) {
        hits.push_back(object);
    }
}

Ref<SceneObject> TopmostAt(Vec2 point) {
    const auto hits = WidgetsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

}

std::vector<Ref<SceneObject>> WidgetsAt(Vec2 screenPoint) {
    WidgetSystem& system = WidgetSystem::Current();
    // Hits are tested against the widgets' rectangles, so pending layout changes must be applied
    // first.
    system.UpdateLayout();
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<ScreenCanvas>& canvas : system.Canvases() | std::views::reverse) {
        CollectHits(canvas->Object(), screenPoint, hits);
    }
    return hits;
}

bool Reaches(Vec2 screenPoint, const SceneObject& control) {
    for (const Ref<SceneObject>& hit : WidgetsAt(screenPoint)) {
        if (hit->IsUnder(control)) return true;
        // A relay lets the search go on to the next hit below; the first other widget outside the
        // control ends it.
        if (!hit->Get<IPointerRelay>()) return false;
    }
    return false;
}

PointerRouter::PointerRouter() {
    InputSystem::Current().Touched.Subscribe(this, &PointerRouter::OnTouch);
    InputSystem::Current().WheelTurned.Subscribe(this, &PointerRouter::OnWheel);
}

void PointerRouter::OnTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Down) return Press(touch);
    const auto found = gestures.find(touch.Id);
    if (found == gestures.end()) return;

    // A handler may hide a key's control, which ends this very gesture.
    const std::shared_ptr<Gesture> gesture = found->second;
    gesture->Pointer.Position = touch.Position;
    gesture->Pointer.Delta = touch.Delta;
    if (phase == TouchPhase::Moved) return Move(*gesture);
    // Erased before the handlers run, so anything they send for this finger finds no gesture. The
    // local pointer keeps the gesture alive through Lift.
    gestures.erase(found);
    Lift(*gesture, phase == TouchPhase::Up);
}

void PointerRouter::OnWheel(float notches) {
    const Ref<SceneObject> target = NearestWith<IWheelHandler>(TopmostAt(InputSystem::Current().LastPosition()));
    Deliver(HandlersOn<IWheelHandler>(target), &IWheelHandler::OnWheel, notches);
}

void PointerRouter::Press(const Touch& touch) {
    // No gesture is stored, so the rest of this finger's touch is ignored here as well.
    if (DevGui::WantsPointer(touch.Position)) return;
    const Ref<SceneObject> hit = TopmostAt(touch.Position);
    // Stored even when nothing was hit; Pressed and Dragged are then null and the later events
    // reach nobody.
    const auto gesture = gestures[touch.Id] = std::make_shared<Gesture>(Gesture{
        .Pointer = {.Id = touch.Id, .Position = touch.Position, .PressPosition = touch.Position},
        .Pressed = NearestWith<IPressHandler, IClickHandler, IDragHandler>(hit),
        .Dragged = NearestWith<IDragHandler>(hit),
    });
    // The local copy matters: a down handler may end the gesture, and LetGo then empties Holders
    // while Deliver is still looping.
    const auto holders = gesture->Holders = HandlersOn<IPressHandler>(gesture->Pressed);
    Deliver(holders, &IPressHandler::OnPointerDown, gesture->Pointer);
}

void PointerRouter::Move(Gesture& gesture) {
    const PointerEvent pointer = gesture.Pointer;
    const bool inside = gesture.Pressed && Covers(*gesture.Pressed->Get<Widget>(), pointer.Position);
    // Fires on the step from inside to outside only; coming back in arms it again.
    if (std::exchange(gesture.Inside, inside) && !inside) {
        Deliver(HandlersOn<IPressHandler>(gesture.Pressed), &IPressHandler::OnPointerExit, pointer);
    }

    if (!gesture.Dragged) return;
    if (!gesture.Dragging) {
        // A parent waits for the threshold: from (100, 100), a move to (106, 108) is exactly 10
        // pixels and starts the drag. LetGo then sends the up and clears Pressed, so no click
        // follows.
        if (gesture.Dragged != gesture.Pressed) {
            if (Distance(pointer.Position, pointer.PressPosition) < DragThreshold) return;
            LetGo(gesture);
        }
        gesture.Dragging = true;
        Deliver(HandlersOn<IDragHandler>(gesture.Dragged), &IDragHandler::OnBeginDrag, pointer);
    }
    Deliver(HandlersOn<IDragHandler>(gesture.Dragged), &IDragHandler::OnDrag, pointer);
}

void PointerRouter::Lift(Gesture& gesture, bool mayClick) {
    const PointerEvent& pointer = gesture.Pointer;
    const Ref<SceneObject> pressed = gesture.Pressed;
    // Decided before LetGo, which clears Pressed and whose up handlers may hide the control.
    const bool clicks = mayClick && pressed && Reaches(pointer.Position, *pressed);
    LetGo(gesture);
    if (clicks) Deliver(HandlersOn<IClickHandler>(pressed), &IClickHandler::OnPointerClick, pointer);
    if (gesture.Dragging) Deliver(HandlersOn<IDragHandler>(gesture.Dragged), &IDragHandler::OnEndDrag, pointer);
}

void PointerRouter::LetGo(Gesture& gesture) {
    auto holders = std::exchange(gesture.Holders, {});
    for (const Ref<IPressHandler>& handler : HandlersOn<IPressHandler>(std::exchange(gesture.Pressed, {}))) {
        // Handlers enabled since the press get an up too, and the search keeps those already in
        // the list from getting two.
        if (std::ranges::find(holders, handler) == holders.end()) holders.push_back(handler);
    }
    Deliver(holders, &IPressHandler::OnPointerUp, gesture.Pointer);
}

}
