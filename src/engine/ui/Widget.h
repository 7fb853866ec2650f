#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

/// Gives an object a rectangle that is anchored to its parent's.
///
/// The object's own transform stays usable: its world position is the pivot in screen pixels from the bottom-left
/// corner, its local position is in canvas units, and writing either moves the anchored position with it.
/// Re-parenting with the local placement kept keeps the anchored position.
class Widget : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    /// A widget is hit when it has an enabled pointer handler, or this is set. Pictures and texts never catch touches.
    bool BlocksTouches = false;
    bool RoundHitArea = false;  ///< Only the ellipse inside the rectangle is hit.

    /// A fixed size, with the pivot `offset` away from one point of the parent. The pivot is that same point of the
    /// widget, so `Place(Anchor::TopRight, {-20, -20}, size)` leaves a margin of 20.
    Widget& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The same with the widget's centre as its pivot.
    Widget& PlaceCenter(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Follows the parent's rectangle, or the part of it between two anchors.
    Widget& Stretch(Insets margins = {}, Vec2 from = {0, 0}, Vec2 to = {1, 1});

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What the size exceeds the span between the anchors by; with coinciding anchors, the size itself.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright box around the rectangle, in screen pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Runs the layout groups of this subtree now. It happens by itself before drawing and hit testing.
    void UpdateLayout();

protected:
    void OnCreated() override { Reconcile(ParentRect()); }

private:
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parent) const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Reconcile(const Rect& parent) const;
    void Settle(const Rect& parent);
    void Arrange(const Rect& parent);
    void Change(auto&& edit);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    mutable Vec2 anchored{0, 0};
    mutable Vec2 writtenLocal{0, 0};  ///< Any other local position was written through the transform.
};

/// A child object with a widget that is centred on its parent and 100 units square.
Widget& AddWidget(SceneObject& parent, std::string name);

/// Fades a subtree, or takes it out of play.
class WidgetGroup : public Component {
public:
    float Alpha = 1;           ///< At 0 the subtree also lets touches through.
    bool Interactable = true;  ///< False disables the buttons, toggles and sliders below.
    bool TakesTouches = true;  ///< False lets touches through to whatever is behind.
};

/// Cuts drawing and touches below it to its widget's (upright) rectangle.
class ClipArea : public Component {};

}
