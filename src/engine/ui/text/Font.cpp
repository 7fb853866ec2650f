/*
 * Loads two weights of a typeface with FreeType and makes a distance field for each glyph when it
 * is first asked for. GlyphOf finds the glyph and its advance, and FieldOf the picture that
 * belongs to it. Render lays out a text and samples those fields to paint it into a texture. Each
 * face has one lock over its FreeType state and both caches, so that worker threads can fill them
 * too.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/platform/Files.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine::Font {

namespace {

constexpr int PixelsPerEm = 64;
constexpr float Tracking = 0.01f;  ///< Leaves room for outlines.
// Has to stay below FieldReach, since the field tells no distances beyond that.
constexpr float SignOutline = 0.07f;

/// One weight of the typeface, with all that was asked of it so far.
class Face {
public:
    explicit Face(FontWeight faceWeight)
        : weight(faceWeight),
          file(Files::ReadAsset(weight == FontWeight::Black ? "fonts/Roboto-Black.ttf" : "fonts/Roboto-Medium.ttf")) {
        // The reach in pixels, 0.15625 * 64 = 10, has to agree with FieldReach, by which DepthAt
        // turns field values back into ems.
        const FT_Int spread = RoundToInt(FieldReach * PixelsPerEm);
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        if (FT_Init_FreeType(&library) || FT_Property_Set(library, "bsdf", "spread", &spread) ||
            FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.size()), 0, &face) ||
            FT_Set_Pixel_Sizes(face, 0, PixelsPerEm)) {
            Fail("The font cannot be loaded");
        }
    }
    Face(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library); }

    const Glyph& GlyphOf(char32_t character) {
        const std::scoped_lock lock(mutex);
        const FT_UInt own = FT_Get_Char_Index(face, character);
        // Index 0 means that the typeface lacks the character. All such characters share one cache
        // entry, as the key is the glyph index.
        const FT_UInt index = own != 0 ? own : FT_Get_Char_Index(face, ReplacementCharacter);
        const auto [entry, isNew] = glyphs.try_emplace(index, Glyph{index, weight});
        if (isNew && FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) == 0) {
            // FreeType gives this advance in 16.16 fixed-point pixels: 2097152 is 32 pixels, or
            // 0.5 em before the tracking.
            entry->second.Advance = face->glyph->linearHoriAdvance / 65536.f / PixelsPerEm + Tracking;
        }
        // The reference may outlive the lock, because an unordered_map keeps its elements in place
        // when it grows.
        return entry->second;
    }

    const GlyphField& FieldOf(unsigned index) {
        const std::scoped_lock lock(mutex);
        auto found = fields.find(index);
        if (found == fields.end()) found = fields.emplace(index, Draw(index)).first;
        return found->second;
    }

private:
    /// The field is taken from the glyph's coverage, which is much faster than from its curves.
    GlyphField Draw(unsigned index) {
        // Loading renders the coverage, and the second render turns that into a field. A glyph
        // without rows, such as a space, gets an empty area instead.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || face->glyph->bitmap.rows == 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF)) {
            return {{}, Texture(1, 1)};
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        Texture distances(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        for (int y = 0; y < distances.Height(); ++y) {
            for (int x = 0; x < distances.Width(); ++x) {
                distances.Set(x, y, {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]});
            }
        }
        const Vec2 bottomLeft(face->glyph->bitmap_left, face->glyph->bitmap_top - distances.Height());
        const Rect area{bottomLeft / Vec2(PixelsPerEm), (bottomLeft + distances.Size()) / Vec2(PixelsPerEm)};
        return {area, std::move(distances)};
    }

    FontWeight weight;
    // FreeType reads from these bytes without copying them, so they have to live as long as the
    // face. Choosing the file reads the weight member, which therefore has to be declared before
    // this one.
    std::string file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::mutex mutex;
    std::unordered_map<unsigned, Glyph> glyphs;
    std::unordered_map<unsigned, GlyphField> fields;
};

Face& FaceOf(FontWeight weight) {
    // The first call for either weight loads both fonts.
    static Face medium(FontWeight::Medium);
    static Face black(FontWeight::Black);
    return weight == FontWeight::Black ? black : medium;
}

/// Ems inside the glyph's edge at a point measured from its pen; negative outside.
float DepthAt(const GlyphField& field, Vec2 point) {
    const Texture& picture = field.Distances;
    // Rows run down from the top, so y is flipped, and the half pixel puts pixel centres on whole
    // numbers.
    const Vec2 pixel = Vec2(point.x - field.Area.Min.x, field.Area.Max.y - point.y) * Vec2(PixelsPerEm) - 0.5f;
    const int x = FloorToInt(pixel.x);
    const int y = FloorToInt(pixel.y);
    if (x < 0 || y < 0 || x + 1 >= picture.Width() || y + 1 >= picture.Height()) return -Infinity;
    const auto across = [&](int row) { return Lerp(picture.At(x, row).A, picture.At(x + 1, row).A, pixel.x - x); };
    // A value of 128 is the edge: 192 gives (1.5 - 1) * 0.15625, about 0.078 em inside.
    return (Lerp(across(y), across(y + 1), pixel.y - y) / 128 - 1) * FieldReach;
}

}

const Glyph& GlyphOf(char32_t character, FontWeight weight) {
    return FaceOf(weight).GlyphOf(character);
}

const GlyphField& FieldOf(const Glyph& glyph) {
    return FaceOf(glyph.Weight).FieldOf(glyph.Index);
}

void PrepareInBackground() {
    for (FontWeight weight : {FontWeight::Medium, FontWeight::Black}) {
        FaceOf(weight);  // A missing font fails here, with its one clear line.
        Workers::Run([weight] {
            for (char32_t character = U'!'; character <= U'~'; ++character) FieldOf(GlyphOf(character, weight));
        });
    }
}

Texture Render(std::string_view text, int lineHeight, Color ink, Color outline, FontWeight weight) {
    const TextLayout layout = LayOutText(text, weight, TextLayout::Unlimited, 0.5f);
    const float em = lineHeight / LineHeight;
    const Vec2 size = (layout.Size + Vec2(2 * SignOutline, 0)) * em;
    std::vector<const GlyphField*> fields;
    for (const TextLayout::Letter& letter : layout.Letters) fields.push_back(&FieldOf(*letter.Glyph));

    return Texture::Generate(std::max(CeilToInt(size.x), 1), std::max(RoundToInt(size.y), 1), [&](Vec2 uv) {
        // From picture fractions to the layout's ems: y falls from 0 at the top, and x starts one
        // outline's width left of the text.
        const Vec2 point = uv * size / em * Vec2(1, -1) - Vec2(SignOutline, 0);
        float depth = -Infinity;
        Color face = ink;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const TextLayout::Letter& letter = layout.Letters[i];
            if (!fields[i]->Area.Contains(point - letter.Pen)) continue;
            // Where the fields of neighbouring letters overlap, the one in which the point lies
            // deepest decides the colour.
            if (const float own = DepthAt(*fields[i], point - letter.Pen); own > depth) {
                depth = own;
                face = letter.Ink.value_or(ink);
            }
        }
        // Blends over one pixel: the result is 0.5 on the edge itself, 1 from half a pixel inside
        // and 0 from half a pixel outside.
        const float inside = Clamp01(depth * em + 0.5f);
        if (outline.A <= 0) return face.WithAlpha(face.A * inside);
        const Color mixed = Lerp(outline, face, inside);
        return mixed.WithAlpha(mixed.A * Clamp01((depth + SignOutline) * em + 0.5f));
    });
}

}
