#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Screen pixels from the bottom left corner. `Touches::Find(Id)` gives the finger's live position.
struct PointerEvent {
    int Id = 0;
    Vec2 Position{0};
    Vec2 Delta{0};
    Vec2 PressPosition{0};
};

// Components take part by deriving from these. Each finger's events go to the object that it pressed, wherever the
// finger is by then: the topmost widget hit, or its nearest parent with a handler. Every enabled handler on that object
// is called. A cancelled touch, a lost focus and a resized window send up, and no click.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    /// The finger left the pressed object while it was down.
    virtual void OnPointerExit(const PointerEvent& /*pointer*/) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// After the up, when the finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;

protected:
    ~IClickHandler() = default;
};

/// On the pressed object a drag begins with the first movement. On a parent of it (a list under a button) it begins
/// after a few pixels, and takes the finger away from the pressed object.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive notches are away from the user.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Marks a cover that hands touches on to what lies under it, so that the controls there still count as reachable.
class IPointerRelay {
public:
    virtual ~IPointerRelay() = default;
};

/// The enabled handlers of one kind on a shown object.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<SceneObject> object) {
    if (!object) return {};
    std::vector<Ref<Handler>> handlers = object->GetAll<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsLive(); });
    return handlers;
}

/// Delivers an event from code, as the toolkit does: an exception ends only the handler that it came from.
template <class Handler, class... Params>
void Deliver(const std::vector<Ref<Handler>>& handlers, void (Handler::*event)(Params...), const auto& argument) {
    for (const Ref<Handler>& handler : handlers) {
        if (handler) handler.template As<Component>()->Guarded([&] { (*handler.*event)(argument); });
    }
}

/// Every widget that is hit at a screen point, topmost first.
std::vector<Ref<SceneObject>> WidgetsAt(Vec2 screenPoint);

/// Whether a finger at the screen point would get to `control` or to something in it.
bool Reaches(Vec2 screenPoint, const SceneObject& control);

}
