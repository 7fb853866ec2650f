/*
 * Works out each widget's rectangle from its anchors, pivot and size delta, and keeps it in step
 * with the object's transform. Rectangles are local, with the pivot at zero. A place can be
 * written here or through the transform, and Reconcile tells which by comparing the local position
 * with the one it last wrote. Edits that can alter the rectangle go through Change, which also
 * moves the widgets below.
 */
#include "engine/ui/Widget.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"

namespace Engine {

Widget& AddWidget(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Widget>();
}

/// Takes in what was written through the transform, makes the edit, and moves this widget and those below to match.
void Widget::Change(auto&& edit) {
    const Rect parent = ParentRect();
    // A move made through the transform must be read against the old anchors; after the edit it
    // would count as an offset from the new ones.
    Reconcile(parent);
    edit();
    Settle(parent);
}

Widget& Widget::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    Change([&] {
        anchorMin = anchorMax = pivot = anchor;
        anchored = offset;
        sizeDelta = size;
    });
    return *this;
}

Widget& Widget::PlaceCenter(Vec2 anchor, Vec2 offset, Vec2 size) {
    // The new pivot leaves the offset as it is, so the offset now leads to the centre.
    Place(anchor, offset, size).SetPivot(Anchor::Center);
    return *this;
}

Widget& Widget::Stretch(Insets margins, Vec2 from, Vec2 to) {
    Change([&] {
        anchorMin = from;
        anchorMax = to;
        pivot = Anchor::Center;
        // Margins of 10 left and 30 right in a width of 200 give a size of 160 and a shift of -10,
        // so the widget runs from 10 to 170.
        anchored = Vec2(margins.Left - margins.Right, margins.Bottom - margins.Top) * 0.5f;
        sizeDelta = -margins.Total();
    });
    return *this;
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void Widget::SetPivot(Vec2 value) {
    if (value != pivot) Change([&] { pivot = value; });
}

Vec2 Widget::AnchoredPosition() const {
    Reconcile(ParentRect());
    return anchored;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    const Rect parent = ParentRect();
    // Without this, the second call would take an earlier transform move for the newer one and
    // overwrite the position. Nothing below is settled, as children depend only on this widget's
    // rectangle, which stays the same.
    Reconcile(parent);
    anchored = position;
    Reconcile(parent);
}

void Widget::SetSizeDelta(Vec2 value) {
    if (value != sizeDelta) Change([&] { sizeDelta = value; });
}

Vec2 Widget::Size() const {
    return LocalRect().Size();
}

void Widget::SetSize(Vec2 size) {
    // Takes off what the anchors already stretch: 300 wide in a parent of 400, anchored from 0 to
    // 0.5, leaves 300 - 200 = 100.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

Rect Widget::LocalRect() const {
    // With equal anchors the parent's size would be multiplied by zero, so the walk up the tree is
    // spared.
    return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Rect Widget::ScreenRect() const {
    const Rect parent = ParentRect();
    Reconcile(parent);
    const Rect local = RectWithin(parent);
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    // All four corners are needed because a rotated widget may reach furthest at any of them.
    for (Vec2 corner : {local.Min, local.Max, Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y)}) {
        const Vec2 point(Object().TransformPoint(Vec3(corner, 0)));
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const {
    return Vec2(Object().InverseTransformPoint(Vec3(screenPoint, Object().Position().z)));
}

void Widget::UpdateLayout() {
    Arrange(ParentRect());
}

Rect Widget::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Widget> widget = parent ? parent->Get<Widget>() : nullptr;
    return widget ? widget->LocalRect() : Rect{};
}

Rect Widget::RectWithin(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    // A width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * pivot, size * (1.f - pivot)};
}

Vec2 Widget::AnchorPoint(const Rect& parent) const {
    return parent.Min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Widget::Reconcile(const Rect& parent) const {
    const Vec3 local = Object().LocalPosition();
    // A difference means the transform was moved, and the offset follows it: moved to 70 with the
    // anchor point at 50, it becomes 20. Otherwise the offset stands, and if the anchor point
    // shifts to 80, the object goes to 100.
    if (Vec2(local) != writtenLocal) {
        writtenLocal = Vec2(local);
        anchored = writtenLocal - AnchorPoint(parent);
    }
    writtenLocal = AnchorPoint(parent) + anchored;
    if (Vec2(local) != writtenLocal) Object().SetLocalPosition(Vec3(writtenLocal, local.z));
}

void Widget::Settle(const Rect& parent) {
    Reconcile(parent);
    const Rect own = RectWithin(parent);
    // Inactive children are settled too, unlike in Arrange, so they are in place when shown.
    for (SceneObject* child : Object().Children()) {
        if (const Ref<Widget> widget = child->Get<Widget>()) widget->Settle(own);
    }
}

void Widget::Arrange(const Rect& parent) {
    Reconcile(parent);
    const Rect own = RectWithin(parent);
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<Widget> widget = child->Get<Widget>()) widget->Arrange(own);
    }
    // Runs last, so the layout sees the sizes its children have settled on. If it resizes this
    // widget, Change settles them again.
    if (const Ref<Layout> layout = Object().Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange(*this);
}

}
