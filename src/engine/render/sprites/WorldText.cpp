/*
 * Renders its text to a picture when first shown, and again only after the text or height has
 * changed.
 */
#include "engine/render/sprites/WorldText.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/ui/text/Font.h"

namespace Engine {

const SpritePtr& WorldText::Shown() const {
    constexpr int LinePixels = 48;
    constexpr Color Outline{0.08f, 0.1f, 0.14f};
    if (Text == drawnText && Height == drawnHeight) return picture;

    drawnText = Text;
    // Noted before the early return, so that empty text is remembered too.
    drawnHeight = Height;
    picture = nullptr;
    if (Text.empty() || Height <= 0) return picture;
    Texture letters = Font::Render(Text, LinePixels, Colors::White, Outline);
    letters.Filter = TextureFilter::Mipmapped;
    // A height of 0.3 gives 160 pixels per unit.
    picture = MakeSprite(Share(std::move(letters)), Text, {}, LinePixels / Height);
    return picture;
}

}
