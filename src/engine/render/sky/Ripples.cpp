/*
 * Sums 22 random sine waves into a tiling texture. It is painted at the first call and shared by
 * later ones.
 */
#include "engine/render/sky/Ripples.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct Wave {
    Vec2 Cycles;  ///< Whole numbers, so that the patch tiles.
    float Phase;
};

TexturePtr PaintRipples() {
    RandomSource random(5);
    std::array<Wave, 22> waves;
    for (Wave& wave : waves) {
        wave = {{random.Range(2, 11), random.Range(-7, 8)}, random.Range(0.f, 2 * Pi)};
    }
    Texture patch = Texture::Generate(128, 128, [&](Vec2 uv) {
        Vec3 sum{};
        for (const Wave& wave : waves) {
            const float angle = 2 * Pi * Dot(wave.Cycles, uv) + wave.Phase;
            // The cosine along the wave's direction is the slope of the sine's height. Longer
            // waves weigh more: two cycles give 0.71, nine give 0.33. With x starting at 2, the
            // length is never zero.
            sum += Vec3(Normalized(wave.Cycles) * std::cos(angle), std::sin(angle)) / std::sqrt(Length(wave.Cycles));
        }
        const Vec3 value = sum * 0.11f + 0.5f;
        return Color{value.x, value.y, value.z};
    });
    patch.Wrap = TextureWrap::Repeat;
    return Share(std::move(patch));
}

}

const TexturePtr& Ripples() {
    static const TexturePtr patch = PaintRipples();
    return patch;
}

}
