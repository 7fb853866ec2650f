/*
 * Places children in lines and grids, and sizes widgets by their parent's room or by their text.
 * The stack and the grid go over the shown children twice, first to measure and then to place,
 * because alignment needs the size of the whole block. With FitsContent they resize their own
 * widget between the two, so that the placing already sees the new size.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"

namespace Engine {

namespace {

void ForEachShownChild(const Widget& parent, auto&& visit) {
    for (SceneObject* child : parent.Object().Children()) {
        if (!child->IsActiveSelf() || child->IsDestroyed()) continue;
        if (const Ref<Widget> widget = child->Get<Widget>()) visit(*widget);
    }
}

/// `corner` is measured right and down from the parent's top left corner.
void PutAt(Widget& widget, Vec2 corner, Vec2 size) {
    // Corners are measured downwards but anchored positions upwards, so y is negated: a 100 x 40
    // widget at corner (10, 20) gets its centre at (60, -40).
    const Vec2 center = (corner + size * 0.5f) * Vec2(1, -1);
    const bool prepared = widget.AnchorMin() == Anchor::TopLeft && widget.AnchorMax() == Anchor::TopLeft &&
                          widget.Pivot() == Anchor::Center && widget.SizeDelta() == size;
    // With the size unchanged, only the position has to be written, and the widgets below need no
    // settling.
    if (prepared) {
        widget.SetAnchoredPosition(center);
    } else {
        widget.PlaceCenter(Anchor::TopLeft, center, size);
    }
}

/// The top left corner of a block aligned inside the padding, measured as for PutAt.
Vec2 AlignedCorner(const Widget& own, const Insets& padding, Vec2 alignment, Vec2 block) {
    const Vec2 spare = own.Size() - padding.Total() - block;
    // Alignment has y upwards, so 1 takes none of the spare height. A block larger than the room
    // makes the spare negative and sticks out.
    return Vec2(padding.Left, padding.Top) + spare * Vec2(alignment.x, 1 - alignment.y);
}

void SetLength(Widget& widget, int axis, float length) {
    Vec2 size = widget.Size();
    // Keeps rounding noise from settling the whole subtree again.
    if (Approximately(size[axis], length)) return;
    size[axis] = length;
    widget.SetSize(size);
}

}

void StackLayout::Arrange(Widget& own) {
    const int along = Direction == StackDirection::Right ? 0 : 1;
    const int across = 1 - along;
    // Starts one spacing short because each child adds one: lengths 50 and 30 with a spacing of 10
    // give -10 + 60 + 40 = 90. Without children the sum may be negative, hence the clamp below.
    float length = -Spacing;
    ForEachShownChild(own, [&](Widget& child) { length += child.Size()[along] + Spacing; });
    length = std::max(length, 0.f);
    if (FitsContent) SetLength(own, along, length + Padding.Total()[along]);

    float used = 0;
    ForEachShownChild(own, [&](Widget& child) {
        Vec2 size = child.Size();
        if (FillsAcross) size[across] = (own.Size() - Padding.Total())[across];
        // Each child is aligned as if it had the whole line's length, then moved along by what is
        // used. The line is thus aligned as one, but each child by itself across it.
        Vec2 line = size;
        line[along] = length;
        Vec2 corner = AlignedCorner(own, Padding, Alignment, line);
        corner[along] += used;
        PutAt(child, corner, size);
        used += size[along] + Spacing;
    });
}

void GridLayout::Arrange(Widget& own) {
    int count = 0;
    ForEachShownChild(own, [&](Widget&) { ++count; });
    const Vec2 pitch = CellSize + Spacing;
    // A row has one spacing fewer than cells, so one is added: a width of 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((own.Size().x - Padding.Total().x + Spacing.x) / pitch.x);
    const int columns = Columns > 0 ? Columns : std::max(fitting, 1);
    const int rows = (count + columns - 1) / columns;
    const Vec2 block = pitch * Vec2(columns, rows) - Spacing;
    if (FitsContent) SetLength(own, 1, std::max(block.y, 0.f) + Padding.Total().y);

    const Vec2 corner = AlignedCorner(own, Padding, Alignment, block);
    int index = 0;
    ForEachShownChild(own, [&](Widget& child) {
        PutAt(child, corner + pitch * Vec2(index % columns, index / columns), CellSize);
        ++index;
    });
}

void AspectFitter::Arrange(Widget& own) {
    // Needs a parent with a widget. For a ratio of 2 in a room of 300 x 100, fitting gives 200 x
    // 100 and covering 300 x 150.
    const Vec2 room = Object().Parent()->Get<Widget>()->Size();
    const float height = Covers ? std::max(room.y, room.x / Ratio) : std::min(room.y, room.x / Ratio);
    own.SetSize({height * Ratio, height});
}

void TextFitter::Arrange(Widget& own) {
    const Ref<Label> label = Object().Get<Label>();
    const int axis = label->Wraps ? 1 : 0;
    SetLength(own, axis, label->PreferredSize()[axis]);
}

}
