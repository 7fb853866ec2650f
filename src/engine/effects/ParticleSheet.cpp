/*
 * Paints a row of square cells, one look in each, and hands out the picture, a material that shows
 * it and the uvs of a cell. Each painter turns a point into a colour, and PaintSheet runs one
 * painter per cell. The cell's index is the look's enum value, so the enum and the table of
 * painters must change together. Picture and material are built on first use and shared from then
 * on.
 */
#include "engine/effects/ParticleSheet.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int CellSize = 128;

// Each look is drawn over -1..1 with y up, and is clear along the edge of its cell.

Color Mask(float opacity, float brightness = 1) {
    // Opacity is clamped here, so painters may pass steep ramps that overshoot: the middle of Drop
    // gives 0.88 * 7 = 6.16 and ends as 1. Brightness is not clamped.
    return {brightness, brightness, brightness, Clamp01(opacity)};
}

Color Glow(Vec2 at) {
    return Mask(Square(SmoothStep(1, 0, Length(at) * 1.05f)) * 1.1f);
}

/// Round lobes lit from above; later ones lie in front.
Color Puff(Vec2 at) {
    constexpr Vec3 Lobes[] = {{-0.14f, 0.3f, 0.62f},
                              {0.4f, 0.3f, 0.4f},
                              {-0.56f, -0.1f, 0.38f},
                              {0.46f, -0.16f, 0.48f},
                              {-0.1f, -0.28f, 0.62f}};
    // The part that no lobe has covered yet. Two lobes that each cover half leave 0.25, so the
    // opacity is 0.75 and never a sum above 1. Brightness is blended lobe by lobe, which is why
    // their order matters.
    float clear = 1;
    float brightness = 0.9f;
    for (const Vec3& lobe : Lobes) {
        const Vec2 offset = (at - Vec2(lobe)) / lobe.z;
        const float inside = SmoothStep(0, 1, (1 - Length(offset)) * 2.4f);
        clear *= 1 - inside;
        brightness = Lerp(brightness, 0.88f + 0.15f * offset.y + 0.07f * at.y, inside);
    }
    return Mask(1 - clear, brightness);
}

/// A tongue with a round foot and a bent tip.
Color Flame(Vec2 at) {
    const float height = InverseLerp(-0.92f, 0.92f, at.y);
    const float halfWidth = 1.55f * std::sqrt(height) * std::pow(1 - height, 1.15f);
    const float inside = halfWidth - std::abs(at.x - 0.14f * height * std::sin(height * 7));
    return Mask(SmoothStep(0, 1, inside * 4.5f));
}

/// A streak with its head at the top.
Color Spark(Vec2 at) {
    const float tail = InverseLerp(-0.95f, 0.6f, at.y);
    // The streak widens from 0.25 at the tail to 0.9 at the head. Above y = 0.6 the distance also
    // grows with height and reaches 1 at 0.95, which rounds the head off.
    const float offAxis = Length(Vec2{at.x / (0.25f + 0.65f * tail), std::max(at.y - 0.6f, 0.f) / 0.35f});
    return Mask(SmoothStep(1, 0, offAxis * 1.5f - 0.5f) * std::sqrt(tail));
}

Color Star(Vec2 at) {
    const float angle = std::atan2(at.y, at.x);
    // Peaks where the sine is zero: along the axes for phase 0, along the diagonals for a quarter
    // turn. The long rays reach 0.24 + 0.72 = 0.96, the short ones 0.6.
    const auto rays = [&](float phase) { return 1 - std::sqrt(std::abs(std::sin(2 * angle + phase))); };
    const float reach = 0.24f + std::max(0.72f * rays(0), 0.36f * rays(Pi / 2));
    return Mask(SmoothStep(0, 1, (1 - Length(at) / reach) * 3) + Glow(at).A * 0.45f);
}

/// Crisp outside and fading inward, like a wave front.
Color Ring(Vec2 at) {
    const float radius = Length(at);
    return Mask(Clamp01((0.93f - radius) * 25) * Square(InverseLerp(0.58f, 0.88f, radius)));
}

Color Drop(Vec2 at) {
    return Mask((0.88f - Length(at)) * 7, 0.9f + 0.12f * (at.y - at.x));
}

/// A splinter with a light and a dark facet.
Color Chip(Vec2 at) {
    // The largest of four edge distances, so it is negative only within all four edges. The factor
    // 25 makes the chip opaque 0.04 inside its outline.
    const float outside = std::max({Dot(at, {0.8f, 0.6f}) - 0.45f, Dot(at, {-0.9f, 0.44f}) - 0.5f,
                                    Dot(at, {-0.3f, -0.95f}) - 0.55f, Dot(at, {0.8f, -0.6f}) - 0.6f});
    return Mask(-outside * 25, at.x + 0.3f * at.y > 0 ? 0.7f : 1);
}

Color Solid(Vec2) {
    return Mask(1);
}

/// In the order of ParticleLook.
constexpr Color (*Painters[])(Vec2) = {Glow, Puff, Flame, Spark, Star, Ring, Drop, Chip, Solid};
constexpr int CellCount = std::size(Painters);

TexturePtr PaintSheet() {
    Texture sheet(CellSize * CellCount, CellSize);
    for (int cell = 0; cell < CellCount; ++cell) {
        // Maps uv (0, 0) to (-1, 1): v runs down the picture while the painters have y up.
        const auto shade = [&](Vec2 uv) { return Painters[cell]({uv.x * 2 - 1, 1 - uv.y * 2}); };
        sheet.Paste(Texture::Generate(CellSize, CellSize, shade), cell * CellSize, 0);
    }
    return Share(std::move(sheet));
}

}

const TexturePtr& ParticleSheet() {
    static const TexturePtr sheet = PaintSheet();
    return sheet;
}

const MaterialPtr& ParticleMaterial() {
    static const MaterialPtr material = Share(Material{.Name = "Particles",
                                                       .Shade = Shading::Unlit,
                                                       .Blend = Blending::Alpha,
                                                       .Picture = ParticleSheet(),
                                                       .TwoSided = true});
    return material;
}

Rect ParticleCell(ParticleLook look) {
    // With nine cells, Star, whose value is 4, spans u from 4/9 to 5/9.
    const auto cell = static_cast<float>(look);
    return {{cell / CellCount, 0}, {(cell + 1) / CellCount, 1}};
}

}
