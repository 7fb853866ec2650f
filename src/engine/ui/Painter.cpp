/*
 * Walks a tree of objects from its root and turns the visible graphics into overlay triangles in
 * screen pixels. PaintTree hands shade and clip down the tree, while PaintWidget sets the origin
 * and axes of one widget's local space. The calls that a graphic makes during its Paint read all
 * of these, so they hold for that graphic only until the next widget is painted.
 */
#include "engine/ui/Painter.h"

#include <glm/common.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

namespace {

Vec2 PointIn(const Rect& area, Vec2 fraction) {
    return area.Min + area.Size() * fraction;
}

Rect Narrowed(const std::optional<Rect>& clip, const Rect& area) {
    return clip ? Rect{glm::max(clip->Min, area.Min), glm::min(clip->Max, area.Max)} : area;
}

}

void Painter::PaintTree(const SceneObject& root) {
    const Ref<Widget> widget = root.Get<Widget>();
    // An object without a widget ends the walk here, so widgets below it are not painted.
    if (!widget) return;

    const Color outerShade = shade;
    const std::optional<Rect> outerClip = state.Clip;
    if (const Ref<WidgetGroup> group = root.Get<WidgetGroup>()) shade.A *= group->Alpha;
    if (const Ref<Control> control = root.Get<Control>()) shade = shade * control->Shade();
    // Shade multiplies down the tree, so at zero alpha nothing below could show and the whole
    // branch is skipped.
    if (shade.A > 0) {
        PaintWidget(*widget);
        // Set after the widget's own graphic is painted, so the area cuts only the children.
        // Nested areas narrow each other.
        if (root.Get<ClipArea>()) state.Clip = Narrowed(outerClip, widget->ScreenRect());
        for (const SceneObject* child : root.Children()) {
            if (child->IsActive()) PaintTree(*child);
        }
    }
    // Siblings must start from the parent's values again.
    shade = outerShade;
    state.Clip = outerClip;
}

void Painter::PaintWidget(const Widget& widget) {
    const SceneObject& object = widget.Object();
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (!graphic || !graphic->IsEnabled() || graphic->Tint.A <= 0) return;
    if (state.Clip && !state.Clip->Intersects(widget.ScreenRect())) return;

    // Each axis is one local unit measured in screen pixels, with rotation and scale included;
    // PixelsPerUnit relies on that.
    origin = Vec2(object.Position());
    xAxis = Vec2(object.Right() * object.Scale().x);
    yAxis = Vec2(object.Up() * object.Scale().y);
    state.Shine = graphic->Shine;
    graphic->Paint(*this, widget.LocalRect());
}

void Painter::Fill(const Rect& area, const Patch& patch, const Rect& part, Color tint) {
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // The part is taken within the patch's own piece of the texture: a patch from 0.2 to 0.6 and a
    // part ending at 0.5 give 0.4.
    const Rect uv{PointIn(patch.Uv, part.Min), PointIn(patch.Uv, part.Max)};
    AddQuad(area, patch.Picture, uv, {.Tint = Pack(tint * shade)});
}

void Painter::FillFan(const Rect& area, const Patch& patch, std::span<const Vec2> rim, Color tint) {
    const auto corner = [&, packed = Pack(tint * shade)](Vec2 fraction) {
        return OverlayVertex{ToScreen(PointIn(area, fraction)), PointIn(patch.Uv, fraction), packed};
    };
    state.Picture = patch.Picture;
    constexpr std::uint32_t Triangle[] = {0, 1, 2};
    // A rim of n points makes n - 1 triangles. The last point is not joined to the first, so a
    // closed shape repeats its first point.
    for (std::size_t i = 1; i < rim.size(); ++i) {
        overlay.AddTriangles(state, std::array{corner(Anchor::Center), corner(rim[i - 1]), corner(rim[i])}, Triangle);
    }
}

void Painter::DrawGlyph(const Font::Glyph& glyph, Vec2 pen, const Lettering& style) {
    const Font::GlyphField& field = Font::FieldOf(glyph);
    const Patch& patch = Atlas::Shared().Of(field);
    constexpr float FieldSpan = 2 * Font::FieldReach;
    // Ems divided by the span become shares of the field's range. Sharpness is that range in
    // screen pixels, so it follows both the letter size and the scale of the widget.
    const Rgba8 ink = Pack(style.Ink * shade);
    AddQuad({pen + field.Area.Min * style.Size, pen + field.Area.Max * style.Size}, patch.Picture, patch.Uv,
            {.Tint = ink,
             .Outline = ink,
             .Sharpness = FieldSpan * style.Size * PixelsPerUnit(),
             .OutlineWidth = style.Growth / FieldSpan});
}

void Painter::AddQuad(const Rect& area, const TexturePtr& picture, const Rect& uv, OverlayVertex style) {
    const auto corner = [&](Vec2 fraction) {
        style.Position = ToScreen(PointIn(area, fraction));
        style.Uv = PointIn(uv, fraction);
        return style;
    };
    // Spares copying the pointer while quads in a row share a picture.
    if (state.Picture != picture) state.Picture = picture;
    overlay.AddQuad(state, {corner(Anchor::BottomLeft), corner(Anchor::BottomRight), corner(Anchor::TopRight),
                            corner(Anchor::TopLeft)});
}

}
