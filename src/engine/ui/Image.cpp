/*
 * Turns sprites and textures into calls on the painter: single quads, a three by three grid for
 * bordered sprites, or a fan for turning and rounded shapes. Image::Paint settles the rectangle
 * first, because the patch it then asks of the atlas depends on the size shown, and last picks the
 * helper for the type. Without a picture the white patch stands in, so the tint alone shows.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/ui/Painter.h"

namespace Engine {

namespace {

constexpr int CornerSteps = 8;

Rect Fitted(const Rect& area, Vec2 shape) {
    // The smaller scale wins: a 100 x 50 shape in a 300 x 100 area gets min(3, 2) = 2 and becomes
    // 200 x 100.
    const Vec2 scale = area.Size() / shape;
    return Rect::FromCenter(area.Center(), shape * std::min(scale.x, scale.y));
}

void PaintSliced(Painter& painter, const Rect& area, const Patch& patch, const Sprite& sprite, float scale,
                 Color tint) {
    const Vec2 low(sprite.Border.x, sprite.Border.y);
    const Vec2 high(sprite.Border.z, sprite.Border.w);
    // Borders shrink on an axis where both do not fit: 20 + 20 pixels in a width of 30 give 30 /
    // 40 = 0.75. The floor of 1 avoids dividing by zero on an axis without borders.
    const Vec2 fit = glm::min(area.Size() / glm::max(low + high, 1.f), scale);
    const Vec2 places[] = {area.Min, area.Min + low * fit, area.Max - high * fit, area.Max};
    const Vec2 parts[] = {Vec2(0), low / sprite.Size, 1.f - high / sprite.Size, Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) painter.Fill(cell(places, x, y), patch, cell(parts, x, y), tint);
    }
}

/// The point of the unit square's edge that lies a share of a turn clockwise from the top.
Vec2 OnSquare(float turn) {
    const Vec2 direction(std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
    // Dividing by the larger component pushes the circle's point out to the square: an eighth of a
    // turn, (0.71, 0.71), becomes the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void PaintFilled(Painter& painter, const Rect& area, const Patch& patch, FillMethod method, float amount, Color tint) {
    if (method != FillMethod::ClockwiseFromTop) {
        const Vec2 share = method == FillMethod::Rightward ? Vec2(amount, 1) : Vec2(1, amount);
        painter.Fill({area.Min, area.Min + area.Size() * share}, patch, {Vec2(0), share}, tint);
        return;
    }
    // The start, at most four corners and the end fit into six points only while the amount is at
    // most 1, so the caller clamps it. An amount of 0.5 passes the corners at 0.125 and 0.375 and
    // gives four points.
    std::array<Vec2, 6> rim{OnSquare(0)};
    std::size_t count = 1;
    for (float corner = 0.125f; corner < amount; corner += 0.25f) rim[count++] = OnSquare(corner);
    rim[count++] = OnSquare(amount);
    painter.FillFan(area, patch, std::span(rim).first(count), tint);
}

}

Image::Image(SpritePtr sprite, Color tint) : Sprite(std::move(sprite)) {
    Tint = tint;
    if (Sprite && Sprite->Border != Vec4(0)) Type = ImageType::Sliced;
}

void Image::Paint(Painter& painter, const Rect& area) const {
    const bool pictured = Sprite && Sprite->Picture;
    const bool sliced = pictured && Type == ImageType::Sliced && Sprite->Border != Vec4(0);
    const Rect shown = pictured && KeepsAspect && !sliced ? Fitted(area, Sprite->Size) : area;

    Patch patch = Atlas::Shared().White();
    if (pictured) {
        // A sprite 100 pixels high shown 50 units high has 0.5 units per pixel; at 2 screen pixels
        // per unit the atlas is then asked for 1 / (0.5 * 2) = 1.
        const float unitsPerPixel = sliced ? BorderScale : shown.Height() / Sprite->Size.y;
        // The shine runs across the uvs, so it needs the sprite's own texture.
        patch = Shine ? Atlas::Unpacked(*Sprite)
                      : Atlas::Shared().Of(Sprite, 1 / (unitsPerPixel * painter.PixelsPerUnit()));
    }

    if (sliced) {
        PaintSliced(painter, shown, patch, *Sprite, BorderScale, Tint);
    } else if (Type == ImageType::Filled) {
        if (FillAmount > 0) PaintFilled(painter, shown, patch, Fill, Clamp01(FillAmount), Tint);
    } else {
        painter.Fill(shown, patch, Tint);
    }
}

void TextureView::Paint(Painter& painter, const Rect& area) const {
    if (!Picture) return;
    // The v range is swapped, so the bottom of the area shows v = 1.
    const Patch whole{Picture, {{0, 1}, {1, 0}}};
    if (CornerRadius <= 0) return painter.Fill(area, whole, Tint);

    const Vec2 radius = glm::min(CornerRadius / area.Size(), 0.5f);
    // Nine points for each corner, counter-clockwise from the top right, and the first again,
    // since the fan does not close itself.
    std::array<Vec2, 4 * (CornerSteps + 1) + 1> rim;
    auto next = rim.begin();
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        for (int step = 0; step <= CornerSteps; ++step) {
            const float angle = (corner + static_cast<float>(step) / CornerSteps) * Pi / 2;
            *next++ = 0.5f + side * (0.5f - radius) + radius * Vec2(std::cos(angle), std::sin(angle));
        }
    }
    rim.back() = rim.front();
    painter.FillFan(area, whole, rim, Tint);
}

}
