#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Places or sizes widgets. Children are arranged before their parents, and hidden ones take no room.
class Layout : public Component {
public:
    virtual void Arrange(Widget& own) = 0;
};

enum class StackDirection { Down, Right };

/// Lines its children up. They keep their own sizes, and get their centres as pivots.
class StackLayout : public Layout {
public:
    StackDirection Direction = StackDirection::Down;
    float Spacing = 0;
    Insets Padding;
    Vec2 Alignment = Anchor::TopLeft;
    bool FillsAcross = false;  ///< Makes the children as wide (or, in a row, as high) as there is room.
    bool FitsContent = false;  ///< Makes its own widget as long as the line.

    void Arrange(Widget& own) override;
};

/// Puts its children into equal cells, row by row from the top, as many to a row as fit.
class GridLayout : public Layout {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing{0, 0};
    Insets Padding;
    int Columns = 0;  ///< A fixed number when above 0.
    Vec2 Alignment = Anchor::Top;
    bool FitsContent = false;  ///< Makes its own widget as high as the rows.

    void Arrange(Widget& own) override;
};

/// Makes its widget the largest rectangle of a ratio that fits into the parent's, or the smallest that covers it.
class AspectFitter : public Layout {
public:
    float Ratio = 1;  ///< Width over height.
    bool Covers = false;

    void Arrange(Widget& own) override;
};

/// Makes its widget as high as the text of the label beside it if that wraps, and otherwise as wide.
class TextFitter : public Layout {
public:
    void Arrange(Widget& own) override;
};

}
