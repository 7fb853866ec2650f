/*
 * Builds the sky from a dome coloured per vertex, two soft cards for the sun and a ring of cloud
 * cards. The dome and the card places are worked out anew at each call from the settings and the
 * viewer, while the cloud and sun pictures are made once and kept. Fixed seeds hold the clouds
 * still from call to call.
 */
#include "engine/render/sky/Sky.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/render/meshes/Primitives.h"

namespace Engine {
namespace {

constexpr int CloudKinds = 4;  ///< One under the other in their picture.
constexpr int CloudWidth = 384;
constexpr int CloudHeight = 160;
constexpr float CloudAspect = static_cast<float>(CloudWidth) / CloudHeight;

Color SkyColor(Vec3 direction, const RenderSettings& settings) {
    // Going by way of a pale blue keeps the band between peach and blue from turning grey.
    const Color pale = Lerp(settings.Horizon, settings.Zenith, 0.42f) * Color{1, 1.07f, 1.13f};
    const float height = std::max(direction.y, 0.f);
    // At height 0 the smooth step gives about 0.061, and 0.061 * 1.06 - 0.06 leaves almost the
    // pure horizon colour. The pale blue is reached at 0.85 * 0.17, a height of about 0.14.
    const Color low = Lerp(settings.Horizon, pale, SmoothStep(0, 1, 0.15f + height / 0.17f) * 1.06f - 0.06f);
    // Squaring makes the zenith colour come in early: halfway, at height 0.385, its share is
    // already 1 - 0.25 = 0.75.
    const Color sky = Lerp(low, settings.Zenith, 1 - Square(1 - InverseLerp(0.07f, 0.7f, height)));
    // Negative products are cut to 0 first, since the even power would otherwise light the side
    // opposite the sun too.
    const float nearSun = std::pow(std::max(Dot(direction, settings.ToSun), 0.f), 14.f);
    return Lerp(sky, Color{1, 1, 0.97f}, nearSun * 0.6f);
}

void SubmitDome(DrawQueue& queue, const RenderSettings& settings) {
    static const Material material{.Shade = Shading::Unlit, .TwoSided = true, .Fogged = false};
    // Colours are blended between rings, so the rings crowd near the horizon, where the sky
    // changes fastest. One band is enough below it, as SkyColor treats negative heights as 0.
    constexpr float Elevations[] = {-90, 0, 2, 4, 6.5f, 9.5f, 14, 20, 27, 35, 44, 56, 72, 90};
    constexpr std::uint32_t Segments = 24;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const float elevation : Elevations) {
        const auto ring = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t segment = 0; segment < Segments; ++segment) {
            const Vec3 direction = Euler(-elevation, 360.f * segment / Segments, 0) * Axis::Forward;
            vertices.push_back({.Position = direction * SkyRadius, .Tint = SkyColor(direction, settings)});
            // The lowest ring has none beneath it to join.
            if (ring == 0) continue;
            const std::uint32_t here = ring + segment;
            // The remainder closes the ring: segment 23 joins segment 0.
            const std::uint32_t next = ring + (segment + 1) % Segments;
            indices.insert(indices.end(), {here - Segments, here, next, here - Segments, next, next - Segments});
        }
    }
    queue.AddTriangles(material, material.Picture, vertices, indices);
}

struct Billow {
    Vec2 Center;  ///< In cloud heights from the bottom left corner.
    float Radius;
};

/// A heap that is highest off its middle. Later billows lie in front.
std::vector<Billow> HeapBillows(RandomSource& random) {
    constexpr int Count = 24;
    const float peak = random.Range(0.36f, 0.64f);
    const float tallness = random.Range(0.7f, 1.f);
    std::vector<Billow> billows;
    for (int i = 0; i < Count; ++i) {
        // Steps of 0.618, wrapped at 1, spread the billows evenly without a visible order, between
        // 0.12 and 0.88 of the width. Without the random part, i = 2 gives 1.236, wrapped to
        // 0.236, and so 0.30.
        const float along = 0.12f + 0.76f * Repeat(i * 0.618f + random.Range(0.f, 0.05f), 1);
        // Full at the peak and nothing at either end of the cloud, whichever side the peak is on.
        const float bulk = SmoothStep(0, 1, along < peak ? along / peak : (1 - along) / (1 - peak)) * tallness;
        // Falls from 1 to 1/24, so that later billows sit lower and leave the tops of earlier ones
        // in view.
        const float back = 1 - static_cast<float>(i) / Count;
        const float radius = 0.08f + bulk * random.Range(0.1f, 0.2f);
        billows.push_back({{along * CloudAspect, 0.14f + radius * 0.25f + bulk * back * 0.46f}, radius});
    }
    return billows;
}

Color CloudPixel(std::span<const Billow> billows, Vec2 at) {
    constexpr Color Sunlit{1, 0.985f, 0.95f};
    constexpr Color Shade{0.78f, 0.82f, 0.92f};
    constexpr Vec2 ToLight{-0.45f, 0.89f};
    float cover = 0;
    float light = 1;
    for (const Billow& billow : billows) {
        const Vec2 offset = at - billow.Center;
        if (LengthSquared(offset) > Square(billow.Radius)) continue;
        const float inside = billow.Radius - Length(offset);
        // Full cover is reached 1/55 of the cloud's height inside the edge, about 3 of the 160
        // pixels, which smooths the outline.
        cover = std::max(cover, Clamp01(inside * 55));
        // The deeper the point lies in this billow, the more its shading replaces that of the
        // billows behind. This relies on their order in the list.
        light = Lerp(light, 0.66f + 0.5f * Dot(offset, ToLight) / billow.Radius, inside * 16);
    }
    // Cuts the heap off to a flat base that fades in between heights 0.1 and 0.17.
    const float underside = SmoothStep(0, 1, (at.y - 0.1f) / 0.07f);
    // Darkens toward the base, by 0.6 at height 0.1 and by nothing at 0.45.
    light = light * 0.55f + 0.45f - 0.6f * (1 - InverseLerp(0.1f, 0.45f, at.y));
    return Lerp(Shade, Sunlit, light + 0.1f).WithAlpha(cover * underside);
}

TexturePtr PaintClouds() {
    RandomSource random(11);
    Texture sheet(CloudWidth, CloudHeight * CloudKinds);
    for (int kind = 0; kind < CloudKinds; ++kind) {
        // The kinds draw on one random sequence, so each heap differs and changing one changes
        // those after it.
        const std::vector<Billow> billows = HeapBillows(random);
        // Billows are measured upward and in cloud heights, so v is turned over and u stretched by
        // 2.4 to keep them round.
        const auto shade = [&](Vec2 uv) { return CloudPixel(billows, {uv.x * CloudAspect, 1 - uv.y}); };
        sheet.Paste(Texture::Generate(CloudWidth, CloudHeight, shade), 0, kind * CloudHeight);
    }
    sheet.Filter = TextureFilter::Linear;
    return Share(std::move(sheet));
}

/// Parallel to the screen, so that clouds stay level and the sun round at the edges of a wide view.
Card CardToward(const View& viewer, Vec3 direction, Vec2 halfSize, Color tint) {
    return {direction * SkyRadius, viewer.Right() * halfSize.x, viewer.Up() * halfSize.y, tint};
}

const Material& SkyCardMaterial() {
    static const Material material{
        .Shade = Shading::Unlit, .Blend = Blending::Alpha, .TwoSided = true, .Fogged = false};
    return material;
}

/// Low clouds are far off: smaller, flatter and nearer the horizon's colour.
void SubmitClouds(DrawQueue& queue, const RenderSettings& settings) {
    static const TexturePtr picture = PaintClouds();
    constexpr int Count = 30;
    constexpr float GoldenAngle = 137.5f;
    const float turn = settings.Sky ? settings.Sky->GetFloat("_Rotation") : 0;
    // Seeded afresh at each call: a generator that ran on would make the clouds jump.
    RandomSource random(3);
    for (int i = 0; i < Count; ++i) {
        // Squaring crowds the clouds toward the horizon: i = 15 of 30 gives 0.25, an elevation of
        // about 9.4 degrees instead of 15.
        const float nearness = Square(static_cast<float>(i) / Count);
        const Quat direction = Euler(-Lerp(3.5f, 27, nearness), turn + i * GoldenAngle + random.Range(-9.f, 9.f), 0);
        const float halfWidth = Lerp(10, 18, std::sqrt(nearness)) * random.Range(0.75f, 1.2f);
        const float halfHeight = halfWidth / CloudAspect * Lerp(0.7f, 1, nearness * 4);
        const Color tint =
            Lerp(Lerp(settings.Horizon, Colors::White, 0.5f).WithAlpha(0.6f), {1, 1, 1, 0.96f}, nearness * 5);

        Card card = CardToward(queue.Context().Viewer, direction * Axis::Forward, {halfWidth, halfHeight}, tint);
        // Selects one row of the sheet: i = 6 takes row 2, v from 0.5 to 0.75.
        card.UvTopLeft.y = static_cast<float>(i % CloudKinds) / CloudKinds;
        card.UvBottomRight.y = card.UvTopLeft.y + 1.f / CloudKinds;
        queue.AddCard(SkyCardMaterial(), picture, card);
    }
}

void SubmitSun(DrawQueue& queue, const RenderSettings& settings) {
    static const TexturePtr picture = Primitives::SoftDot();
    const View& viewer = queue.Context().Viewer;
    // A wide, half transparent glow with a small core over it. At a distance of 100, half sizes of
    // 13 and 5 span about 7.4 and 2.9 degrees to each side.
    queue.AddCard(SkyCardMaterial(), picture, CardToward(viewer, settings.ToSun, Vec2{13}, {1, 0.96f, 0.84f, 0.5f}));
    queue.AddCard(SkyCardMaterial(), picture, CardToward(viewer, settings.ToSun, Vec2{5}, {1, 1, 0.95f}));
}

}

void SubmitSky(DrawQueue& queue, const RenderSettings& settings) {
    SubmitDome(queue, settings);
    SubmitSun(queue, settings);
    SubmitClouds(queue, settings);
}

}
