/*
 * A colour of four floats with hex unpacking, shading, tinting and blending. Nothing here clamps,
 * so results may leave 0..1.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace Engine {

/// As shown on screen (not linear). Channels above 1 are allowed in tints.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 = 0.502 and 0. Bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Darker below 1, brighter above it; alpha stays.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }
    // Alpha is multiplied too: 0.5 tinted by 0.5 gives 0.25. White changes nothing.
    constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    constexpr bool operator==(const Color&) const = default;
};

// Channels are mixed apart from alpha, so halfway from White to Clear is a grey of 0.5 at alpha
// 0.5.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f};
inline constexpr Color Clear{0, 0, 0, 0};
}

}
