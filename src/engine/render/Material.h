#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Assets.h"

namespace Engine {

enum class Shading {
    Lit,    ///< Picture x vertex tint x material tint x renderer tint, under sun, sky and shadows.
    Unlit,  ///< The same colours as they are.
    /// Lit, for walls with windows. Where the picture is bluer than it is red it is glass, which ignores the tints and
    /// mirrors the sky; so one small picture serves walls of every colour.
    Facade,
    Water,  ///< Moving ripples and sun glitter over the tints. Needs no picture and no uvs.
};

enum class Blending {
    Opaque,  ///< Turns into Alpha by itself while the material's or the renderer's tint has an alpha below 1.
    Cutout,  ///< Drawn where alpha is above one half: fences, leaves. Casts the shadow of its whole triangles.
    Alpha,
    Additive,
};

struct Material {
    std::string Name{};
    Shading Shade = Shading::Lit;
    Blending Blend = Blending::Opaque;
    Color Tint{1, 1, 1, 1};      ///< May exceed 1.
    Color Emission{0, 0, 0, 1};  ///< Added after lighting.
    float Gloss = 0;             ///< Added to the vertices' gloss.
    TexturePtr Picture{};
    Vec2 UvScale{1};
    Vec2 UvOffset{0};
    bool TwoSided = false;
    bool Fogged = true;
    bool Decal = false;        ///< Wins against a surface in the same plane: road paint, signs.
    bool AlwaysOnTop = false;  ///< Seen through everything: markers.

    /// Named values. A line shows the first "_Progress" (0..1) of its length; the sky turns by "_Rotation" degrees.
    std::vector<std::pair<std::string, float>> Floats{};

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
};

/// Lit and white: what a renderer without a material is drawn with.
const Material& PlainMaterial();

/// For example `Share(Material{.Shade = Shading::Unlit, .Tint = Palette::Amber})`.
inline MaterialPtr Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

}
