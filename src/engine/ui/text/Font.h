#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class FontWeight { Medium, Black };

/// The game's typeface. Lengths are in ems, so one set of glyphs serves every size.
namespace Font {

inline constexpr float Ascent = 0.95f;
inline constexpr float LineHeight = 1.19f;  ///< Centres the capitals in a line.
/// The distance from a glyph's edge at which its field reaches 0 or 1.
inline constexpr float FieldReach = 0.15625f;

/// Glyphs and their fields stay valid for good.
struct Glyph {
    unsigned Index = 0;
    FontWeight Weight = FontWeight::Medium;
    float Advance = 0;
};

struct GlyphField {
    Rect Area;          ///< From the pen on the baseline.
    Texture Distances;  ///< White, with the edge where alpha is one half.
};

/// A character that the typeface lacks gives the replacement character's glyph.
const Glyph& GlyphOf(char32_t character, FontWeight weight);
const GlyphField& FieldOf(const Glyph& glyph);
/// Has the common glyphs made ahead of the first screen that shows them.
void PrepareInBackground();

/// A picture of a text on a clear ground, `lineHeight` pixels to a line, for signs and for text in the world.
Texture Render(std::string_view text, int lineHeight = 64, Color ink = {1, 1, 1, 1}, Color outline = {0, 0, 0, 0},
               FontWeight weight = FontWeight::Black);

}

}
