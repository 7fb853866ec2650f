/*
 * Lays out a text for a given room, remembers the result and draws it letter by letter.
 * PreferredSize and Paint both go through Typeset, which returns at once while the text, room and
 * settings are the same as last time.
 */
#include "engine/ui/text/Label.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Widget.h"

namespace Engine {

namespace {

constexpr float ShrinkStep = 0.94f;
constexpr float SmallestWrappedSize = 8;
constexpr float Slack = 0.5f;  ///< Canvas units by which a text may exceed its room, against rounding.

}

Vec2 Label::PreferredSize() const {
    Typeset(Object().Get<Widget>()->Size());
    return preferredSize;
}

void Label::Typeset(Vec2 room) const {
    const Setting wanted{room, FontSize, Alignment.x, Weight, Wraps, ShrinksToFit};
    if (wanted == setFor && Text == setText) return;
    setFor = wanted;
    setText = Text;

    const auto setAt = [&](float size) {
        fittedSize = size;
        layout = LayOutText(Text, Weight, Wraps ? room.x / size : TextLayout::Unlimited, Alignment.x);
    };
    setAt(FontSize);
    // Taken before any shrinking, so that PreferredSize reports the full size.
    preferredSize = layout.Size * FontSize;
    if (!ShrinksToFit) return;
    if (!Wraps) {
        // Unwrapped lines scale evenly, so no new layout is needed: 10 ems in a room 300 units
        // wide allow 300.5 / 10 = 30.05 units to the em.
        const Vec2 fit = (room + Slack) / layout.Size;
        fittedSize = std::min({FontSize, fit.x, fit.y});
        return;
    }
    // A smaller size fits more ems into a line and may move the breaks, so each step needs a new
    // layout.
    while (layout.Size.y * fittedSize > room.y + Slack && fittedSize > SmallestWrappedSize)
        setAt(fittedSize * ShrinkStep);
}

void Label::Paint(Painter& painter, const Rect& area) const {
    if (Text.empty()) return;
    Typeset(area.Size());
    const Vec2 size = layout.Size * fittedSize;
    const Vec2 topLeft = area.Min + (area.Size() - size) * Alignment + Vec2(0, size.y);

    // All outlines go first, so that none bites into the letter before it.
    if (Outline.A > 0 && OutlineWidth > 0) {
        const Painter::Lettering style{fittedSize, Outline.WithAlpha(Outline.A * Tint.A), OutlineWidth};
        for (const auto& letter : layout.Letters)
            painter.DrawGlyph(*letter.Glyph, topLeft + letter.Pen * fittedSize, style);
    }
    for (const auto& letter : layout.Letters) {
        // A tag's colour replaces the tint but still fades with the tint's alpha.
        const Color ink = letter.Ink ? letter.Ink->WithAlpha(letter.Ink->A * Tint.A) : Tint;
        painter.DrawGlyph(*letter.Glyph, topLeft + letter.Pen * fittedSize, {fittedSize, ink});
    }
}

}
