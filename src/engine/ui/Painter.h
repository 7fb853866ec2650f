#pragma once

#include <span>

#include "engine/render/frame/Overlay.h"
#include "engine/ui/Atlas.h"

namespace Engine {

class SceneObject;
class Widget;

/// Turns trees of widgets into overlay triangles. A graphic draws through it in its own local space.
class Painter {
public:
    /// How a glyph's distance field is inked. Widths are in ems.
    struct Lettering {
        float Size = 0;
        Color Ink;
        float Growth = 0;
    };

    explicit Painter(OverlayList& target) : overlay(target) {}

    void PaintTree(const SceneObject& root);

    float PixelsPerUnit() const { return Length(yAxis); }

    /// Stretches the patch over `area`.
    void Fill(const Rect& area, const Patch& patch, Color tint) { Fill(area, patch, {{0, 0}, {1, 1}}, tint); }
    /// The same with only `part` of the patch, in fractions of it.
    void Fill(const Rect& area, const Patch& patch, const Rect& part, Color tint);
    /// Draws a fan of the patch about its middle. The rim is in fractions of `area`.
    void FillFan(const Rect& area, const Patch& patch, std::span<const Vec2> rim, Color tint);
    void DrawGlyph(const Font::Glyph& glyph, Vec2 pen, const Lettering& style);

private:
    void PaintWidget(const Widget& widget);
    void AddQuad(const Rect& area, const TexturePtr& picture, const Rect& uv, OverlayVertex style);
    Vec2 ToScreen(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    OverlayList& overlay;
    OverlayState state;
    Color shade;
    Vec2 origin;
    Vec2 xAxis;
    Vec2 yAxis;
};

}
