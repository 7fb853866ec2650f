#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// Outlined UTF-8 text with `<color=RRGGBB>` tags. It is never cut off: what does not fit is drawn smaller.
class Label : public Graphic {
public:
    std::string Text;
    float FontSize = 36;         ///< Canvas units to the em.
    Vec2 Alignment{0.5f, 0.5f};  ///< One of `Anchor`.
    FontWeight Weight = FontWeight::Medium;
    bool Wraps = false;
    bool ShrinksToFit = true;
    Color Outline{0.04f, 0.05f, 0.08f, 0.8f};
    float OutlineWidth = 0.06f;  ///< Ems, at most 0.12.

    Label() = default;
    Label(std::string text, float fontSize) : Text(std::move(text)), FontSize(fontSize) {}

    /// What the text takes at its full size, wrapped to the widget's width if it wraps.
    Vec2 PreferredSize() const;

    void Paint(Painter& painter, const Rect& area) const override;

private:
    struct Setting {
        Vec2 Room{0};
        float FontSize = 0;
        float Alignment = 0;
        FontWeight Weight = FontWeight::Medium;
        bool Wraps = false;
        bool Shrinks = false;

        bool operator==(const Setting&) const = default;
    };

    void Typeset(Vec2 room) const;

    mutable Setting setFor;
    mutable std::string setText;
    mutable TextLayout layout;
    mutable Vec2 preferredSize;
    mutable float fittedSize = 0;
};

}
