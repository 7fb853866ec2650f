/*
 * Rasterises figures, held as distances to their edge, into float pixels and packs those into a
 * texture. Filling or erasing a figure runs through Cover, which turns distance into coverage and
 * hands the covered pixels to a blending callback, while ForEachRow decides which rows are painted
 * and on which threads. SharedOut paints through canvases that hold no pixels and write to
 * interleaved rows of the original, so no two of them touch the same pixel. Inks and figures can
 * be asked from several threads at once, so their functions must not change shared state.
 */
#include "content/modelling/Canvas.h"

#include <algorithm>
#include <future>
#include <thread>

#include "content/modelling/Noise.h"

namespace Content {
namespace {

Vec4 Channels(Color colour) {
    return {colour.R, colour.G, colour.B, colour.A};
}

/// A large area is shared out among threads.
void ShareOutRows(int first, int end, int width, const std::function<void(int y)>& paintRow) {
    constexpr int PixelsWorthSharing = 100'000;
    constexpr int Threads = 4;
    const int shares = (end - first) * width < PixelsWorthSharing ? 1 : Threads;
    const auto paintShare = [&](int share) {
        // Shares interleave, which spreads a costly patch of the picture over the threads: of 4
        // shares, share 1 paints rows first + 1, first + 5 and so on.
        for (int y = first + share; y < end; y += shares) paintRow(y);
    };
    // A jthread joins when it is destroyed, so the rows are finished on return and no thread
    // outlives the callback.
    std::vector<std::jthread> others;
    for (int share = 1; share < shares; ++share) others.emplace_back(paintShare, share);
    paintShare(0);
}

void BlendOver(Vec4& below, Color colour, float coverage) {
    // Alpha is straight, so the colour mixes by the ink's part of the new alpha: 0.5 over 0.5
    // gives alpha 0.75 and weight 0.5 / 0.75. Over a clear pixel the weight is 1 and its white
    // does not show through.
    const float cover = colour.A * coverage;
    const float alpha = cover + below.w * (1 - cover);
    below = Vec4{glm::mix(Vec3{below}, Vec3{Channels(colour)}, alpha > 0 ? cover / alpha : 1), alpha};
}

}

Ink Ink::Linear(Vec2 from, Color fromColour, Vec2 to, Color toColour) {
    // Dividing by the squared length makes the dot product 0 at `from` and 1 at `to`, so the two
    // points must differ.
    const Vec2 gradient = (to - from) / glm::dot(to - from, to - from);
    return Ink([=](Vec2 p) { return Lerp(fromColour, toColour, glm::dot(p - from, gradient)); });
}

Ink Ink::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Ink([=](Vec2 p) { return Lerp(inner, outer, glm::distance(p, centre) / radius); });
}

// Clear pixels are white, so that filtering puts no dark fringe round the white figures that widgets tint.
Canvas::Canvas(glm::ivec2 pixelCount, Vec2 units)
    : size(pixelCount), unitsPerPixel(units / Vec2{pixelCount}), pixels(size.x * size.y, Vec4{1, 1, 1, 0}) {}

Canvas::Canvas(Canvas& whole, int phase, int stride)
    : size(whole.size),
      unitsPerPixel(whole.unitsPerPixel),
      tiling(whole.tiling),
      whole(&whole),
      phase(phase),
      stride(stride) {}

/// A share paints only its own rows.
void Canvas::ForEachRow(int first, int end, int width, const std::function<void(int y)>& paintRow) const {
    if (!whole) return ShareOutRows(first, end, width, paintRow);
    // The first row at or after `first` that belongs to this share: from row 5 with phase 2 and
    // stride 8 it is 5 + 5 = 10.
    for (int y = first + Modulo(phase - first, stride); y < end; y += stride) paintRow(y);
}

Canvas& Canvas::Tiling() {
    tiling = true;
    return *this;
}

Canvas& Canvas::Fill(const Ink& ink) {
    ForEachRow(0, size.y, size.x, [&](int y) {
        for (int x = 0; x < size.x; ++x) BlendOver(At(x, y), ink.At(CentreOf(x, y)), 1);
    });
    return *this;
}

Canvas& Canvas::Fill(const Figure& figure, const Ink& ink) {
    return Soft(figure, 0, ink);
}

Canvas& Canvas::Soft(const Figure& figure, float softness, const Ink& ink) {
    Cover(figure, softness,
          [&](Vec4& pixel, Vec2 point, float coverage) { BlendOver(pixel, ink.At(point), coverage); });
    return *this;
}

Canvas& Canvas::Erase(const Figure& figure, float softness) {
    Cover(figure, softness, [](Vec4& pixel, Vec2, float coverage) { pixel.w *= 1 - coverage; });
    return *this;
}

Canvas& Canvas::Mottle(float blotchSize, float strength, int seed) {
    // A whole number of blotches, at least one, serves as the noise's period, so opposite edges
    // match: 100 units with blotches of 30 get 3.
    const glm::ivec2 blotches = glm::max(glm::ivec2{glm::round(Vec2{size} * unitsPerPixel / blotchSize)}, 1);
    ForEachRow(0, size.y, 0, [&](int y) {
        for (int x = 0; x < size.x; ++x) {
            const float noise = Noise(Vec2(x, y) / Vec2{size} * Vec2{blotches}, seed, blotches);
            At(x, y) *= Vec4{Vec3{1 + strength * (2 * noise - 1)}, 1};
        }
    });
    return *this;
}

// `paint` runs once per share, concurrently, and has to draw the same things in the same order
// each time, or the rows will not fit together.
Canvas& Canvas::SharedOut(const std::function<void(Canvas& rows)>& paint) {
    constexpr int Shares = 8;
    // Rows that wrap round would fall into other shares.
    if (tiling || whole) {
        paint(*this);
        return *this;
    }
    // The shares are complete before a thread starts, as growing the vector would move them. They
    // are declared before the futures, whose destructors wait, so they outlive the painting even
    // if get() rethrows an exception.
    std::vector<Canvas> shares;
    for (int share = 0; share < Shares; ++share) shares.push_back(Canvas(*this, share, Shares));
    std::vector<std::future<void>> painting;
    for (Canvas& share : shares) painting.push_back(std::async(std::launch::async, [&] { paint(share); }));
    for (std::future<void>& share : painting) share.get();
    return *this;
}

Color Canvas::Pixel(int x, int y) const {
    const Vec4 pixel = (whole ? whole->pixels : pixels)[y * size.x + x];
    return {pixel.x, pixel.y, pixel.z, pixel.w};
}

Texture Canvas::ToTexture() const {
    Texture texture(size.x, size.y);
    if (tiling) texture.Wrap = TextureWrap::Repeat;
    const std::span<Rgba8> target = texture.EditRows(0, size.y);
    ShareOutRows(0, size.y, size.x, [&](int y) {
        for (int x = 0; x < size.x; ++x) target[y * size.x + x] = Pack(Pixel(x, y));
    });
    return texture;
}

TexturePtr Canvas::Build() const {
    return Share(ToTexture());
}

void Canvas::Cover(const Figure& figure, float softness, const std::function<void(Vec4&, Vec2, float)>& apply) {
    const float pixel = std::max(unitsPerPixel.x, unitsPerPixel.y);
    // An edge fades over at least one pixel, which is what anti-aliases a hard figure.
    const float edge = std::max(softness, pixel);
    glm::ivec2 first{glm::floor((figure.Min() - edge) / unitsPerPixel)};
    glm::ivec2 end{glm::ceil((figure.Max() + edge) / unitsPerPixel)};
    if (!tiling) {
        first = glm::max(first, 0);
        end = glm::min(end, size);
    }
    // Rows that wrap round can fall on each other, so a tiling canvas is never shared out.
    ForEachRow(first.y, end.y, tiling ? 0 : std::max(end.x - first.x, 0), [&](int y) {
        Vec4* row = &At(0, Modulo(y, size.y));
        for (int x = first.x; x < end.x;) {
            const float distance = figure.Distance(CentreOf(x, y));
            // Coverage is 1 from half an edge inside, 0.5 on the edge itself and 0 from half an
            // edge outside.
            const float ramp = std::clamp(0.5f - distance / edge, 0.f, 1.f);
            const float coverage = softness > pixel ? glm::smoothstep(0.f, 1.f, ramp) : ramp;
            // Far from the edge the next pixels are covered alike, so the figure need not be asked about them.
            const int run = std::clamp(static_cast<int>((std::abs(distance) - edge / 2) / pixel), 1, end.x - x);
            for (int i = 0; i < run && coverage > 0; ++i) {
                // The pixel index wraps but the point does not, so the ink carries on smoothly
                // across a tiling edge.
                apply(row[Modulo(x + i, size.x)], CentreOf(x + i, y), coverage);
            }
            x += run;
        }
    });
}

}
