#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/Assets.h"

namespace Engine {

/// A rectangle of a texture, shown by widgets and by sprite renderers.
struct Sprite {
    std::string Name;
    TexturePtr Picture;
    Vec2 Origin{0};             ///< Top left corner in the picture, in pixels.
    Vec2 Size{0};               ///< Pixels.
    Vec4 Border{0};             ///< Pixels that a sliced image does not stretch: left, bottom, right, top.
    float PixelsPerUnit = 100;  ///< Sets its size in the world.

    Vec2 UvTopLeft() const;
    Vec2 UvBottomRight() const;
};

/// A sprite that shows the whole picture.
SpritePtr MakeSprite(TexturePtr picture, std::string name = {}, Vec4 border = Vec4{0}, float pixelsPerUnit = 100);

}
