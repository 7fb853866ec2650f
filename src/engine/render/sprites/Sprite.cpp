/*
 * Turns a sprite's pixel rectangle into texture coordinates, and makes sprites that cover a whole
 * picture.
 */
#include "engine/render/sprites/Sprite.h"

#include "engine/render/Texture.h"

namespace Engine {

Vec2 Sprite::UvTopLeft() const {
    return Origin / Picture->Size();
}

Vec2 Sprite::UvBottomRight() const {
    return (Origin + Size) / Picture->Size();
}

SpritePtr MakeSprite(TexturePtr picture, std::string name, Vec4 border, float pixelsPerUnit) {
    // Read before `picture` is moved into the sprite.
    const Vec2 size = picture->Size();
    return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(picture), {}, size, border, pixelsPerUnit});
}

}
