#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/sprites/Sprite.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// A rectangle of a texture. `Uv.Min` is at the picture's bottom left corner.
struct Patch {
    TexturePtr Picture;
    Rect Uv;
};

/// One texture that collects glyphs and sprites as they are first drawn, so that a whole screen is one batch.
/// What is too large for it, or comes when it is full, is drawn from its own texture.
class Atlas {
public:
    static Atlas& Shared();

    /// The sprite as it is in its own texture.
    static Patch Unpacked(const Sprite& sprite);

    const Patch& White() const { return white; }
    const Patch& Of(const Font::GlyphField& field);
    /// A copy that is reduced to suit `shrinkage`, the sprite's pixels per screen pixel, so that it does not shimmer.
    const Patch& Of(const SpritePtr& sprite, float shrinkage);

private:
    Atlas();

    std::optional<Patch> Pack(const Texture& picture);

    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    std::shared_ptr<Texture> sheet;
    std::vector<Shelf> shelves;
    Patch white;
    std::unordered_map<const Font::GlyphField*, Patch> glyphs;
    std::map<SpritePtr, std::map<int, Patch>> sprites;  ///< By sprite and reduction.
};

}
