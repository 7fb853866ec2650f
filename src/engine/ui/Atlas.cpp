/*
 * Copies pictures into one shared sheet, on shelves that fill from left to right and are stacked
 * downwards. Both forms of Of pack a picture when it is first asked for and remember the result,
 * including the fallback to its own texture, so a failed attempt is not repeated. Nothing is taken
 * off the sheet or out of the maps, so the returned references stay valid.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int SheetSize = 2048;
constexpr int LargestPatch = 320;
/// The lower half of the sheet is kept for glyphs and icons, which are many and would each cost a batch.
constexpr int LargestLatePatch = 144;
constexpr int ShelfStep = 16;
constexpr int MostReduction = 8;
/// Bilinear filtering stays smooth up to about this many pixels of picture to one of screen.
constexpr float MostShrinkage = 1.6f;
// Upside down on purpose: v counts from the top, so the bottom left corner has v = 1.
constexpr Rect WholePicture{{0, 1}, {1, 0}};

// Coordinates outside the picture give its nearest edge pixel, which is what fills the rim in
// Pack.
Rgba8 ClampedAt(const Texture& picture, int x, int y) {
    return picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
}

/// A clear pixel takes a neighbour's colour, or filtering would draw a dark seam round every shape.
Rgba8 BledAt(const Texture& picture, int x, int y) {
    const Rgba8 own = ClampedAt(picture, x, y);
    if (own.A > 0) return own;
    // Of the pixels around, the most opaque gives its colour; alpha stays 0, so the shape does not
    // grow.
    Rgba8 strongest = own;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (const Rgba8 other = ClampedAt(picture, x + dx, y + dy); other.A > strongest.A) strongest = other;
        }
    }
    return {strongest.R, strongest.G, strongest.B, 0};
}

Texture Cut(const Sprite& sprite) {
    Texture cut(ToInt(sprite.Size.x), ToInt(sprite.Size.y));
    cut.Paste(*sprite.Picture, -ToInt(sprite.Origin.x), -ToInt(sprite.Origin.y));
    return cut;
}

}

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

Atlas::Atlas() : sheet(std::make_shared<Texture>(SheetSize, SheetSize)) {
    sheet->Filter = TextureFilter::Linear;
    // Packed first, into an empty sheet, so the result is there to dereference.
    white = *Pack(Texture(2, 2, {255, 255, 255, 255}));
}

Patch Atlas::Unpacked(const Sprite& sprite) {
    const Vec2 topLeft = sprite.UvTopLeft();
    const Vec2 bottomRight = sprite.UvBottomRight();
    return {sprite.Picture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

const Patch& Atlas::Of(const Font::GlyphField& field) {
    // The key is the field's address, so a field must stay in place while its patch is in use.
    const auto [entry, isNew] = glyphs.try_emplace(&field);
    if (isNew) {
        const auto packed = Pack(field.Distances);
        entry->second = packed ? *packed : Patch{Share(field.Distances), WholePicture};
    }
    return entry->second;
}

const Patch& Atlas::Of(const SpritePtr& sprite, float shrinkage) {
    int reduction = 1;
    const auto halves = [&](float pixels) { return ToInt(pixels) % (reduction * 2) == 0; };
    // Halves only while both sides divide evenly. At shrinkage 5 a 100 by 60 sprite goes to 2,
    // then 4, where 5 / 4 = 1.25 is low enough, and is packed as 25 by 15.
    while (shrinkage / reduction > MostShrinkage && reduction < MostReduction && halves(sprite->Size.x) &&
           halves(sprite->Size.y)) {
        reduction *= 2;
    }

    const auto [entry, isNew] = sprites[sprite].try_emplace(reduction);
    if (isNew) {
        const bool small = std::max(sprite->Size.x, sprite->Size.y) / reduction <= LargestPatch;
        const auto packed = small ? Pack(Cut(*sprite).Reduced(reduction)) : std::nullopt;
        entry->second = packed ? *packed : Unpacked(*sprite);
    }
    return entry->second;
}

std::optional<Patch> Atlas::Pack(const Texture& picture) {
    // Each picture gets a rim that repeats its edge.
    const int width = picture.Width() + 2;
    const int height = picture.Height() + 2;
    // Rounding up lets pictures of similar height share a shelf: 20 pixels become 22 with the rim
    // and go on a shelf of 32.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& other) { return other.Height == shelfHeight && other.Used + width <= SheetSize; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
        // A picture of up to 142 pixels needs a shelf of 144 at most and may go anywhere; a taller
        // one must find room in the top 1024 rows.
        if (top + shelfHeight > (shelfHeight > LargestLatePatch ? SheetSize / 2 : SheetSize)) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, shelfHeight});
    }

    for (int y = 0; y < height; ++y) {
        const auto row = sheet->EditRows(shelf->Top + y, 1).subspan(shelf->Used);
        for (int x = 0; x < width; ++x) row[x] = BledAt(picture, x - 1, y - 1);
    }
    // The patch leaves out the rim, so filtering at its border reads repeated edge pixels and not
    // a neighbour.
    const Vec2 bottomLeft(shelf->Used + 1, shelf->Top + 1 + picture.Height());
    const Vec2 topRight(shelf->Used + 1 + picture.Width(), shelf->Top + 1);
    shelf->Used += width;
    return Patch{sheet, {bottomLeft / sheet->Size(), topRight / sheet->Size()}};
}

}
