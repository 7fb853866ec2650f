#pragma once

#include <functional>
#include <vector>

#include "content/modelling/Figure.h"
#include "engine/base/PageAllocator.h"
#include "engine/render/Texture.h"

namespace Content {

/// What a figure is filled with: a colour, or a colour for every point.
class Ink {
public:
    Ink(Color colour) : colourAt([colour](Vec2) { return colour; }) {}
    explicit Ink(std::function<Color(Vec2)> pattern) : colourAt(std::move(pattern)) {}

    static Ink Linear(Vec2 from, Color fromColour, Vec2 to, Color toColour);
    static Ink Radial(Vec2 centre, float radius, Color inner, Color outer);

    Color At(Vec2 point) const { return colourAt(point); }

private:
    std::function<Color(Vec2)> colourAt;
};

/// Paints textures and icons from anti-aliased figures. The origin is the top left corner.
///
///     Canvas coin({128, 128}, {100, 100});
///     coin.Fill(Figures::Circle({50, 50}, 46), Palette::Gold).Fill(Figures::Lettering("$", {50, 50}, 50),
///     Colors::White); TexturePtr texture = coin.Build();
class Canvas {
public:
    /// A clear canvas on which one unit is one pixel.
    Canvas(int width, int height) : Canvas({width, height}, Vec2(width, height)) {}
    /// A clear canvas that is `units` across however many pixels it has.
    Canvas(glm::ivec2 pixels, Vec2 units);

    /// From now on what runs off one edge comes back at the other, and the texture repeats.
    Canvas& Tiling();

    /// Covers the whole canvas.
    Canvas& Fill(const Ink& ink);
    Canvas& Fill(const Figure& figure, const Ink& ink);
    /// Fills with an edge that fades over `softness` units: shadows, glows, smoke.
    Canvas& Soft(const Figure& figure, float softness, const Ink& ink);
    /// Makes the figure clear again.
    Canvas& Erase(const Figure& figure, float softness = 0);
    /// Lightens and darkens by up to `strength` in blotches about `size` units across, seamlessly.
    Canvas& Mottle(float size, float strength, int seed = 0);
    /// Has `paint` paint the canvas on several threads at once, each given every so many rows of it, with the same
    /// result as on one: for many small figures, which are not worth sharing out one at a time.
    Canvas& SharedOut(const std::function<void(Canvas& rows)>& paint);

    Color Pixel(int x, int y) const;

    Texture ToTexture() const;
    TexturePtr Build() const;

private:
    /// Paints the rows of `whole` whose number leaves `phase` when divided by `stride`.
    Canvas(Canvas& whole, int phase, int stride);

    void ForEachRow(int first, int end, int width, const std::function<void(int y)>& paintRow) const;
    void Cover(const Figure& figure, float softness, const std::function<void(Vec4&, Vec2, float)>& apply);
    Vec2 CentreOf(int x, int y) const { return (Vec2(x, y) + 0.5f) * unitsPerPixel; }
    Vec4& At(int x, int y) { return (whole ? whole->pixels : pixels)[y * size.x + x]; }

    glm::ivec2 size;
    Vec2 unitsPerPixel;
    std::vector<Vec4, Engine::PageAllocator<Vec4>> pixels;  ///< Not premultiplied.
    bool tiling = false;
    /// A share of another canvas holds no pixels of its own.
    Canvas* whole = nullptr;
    int phase = 0;
    int stride = 1;
};

}
