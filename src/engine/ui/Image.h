#pragma once

#include "engine/render/Assets.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's border keeps its size.
    Filled,  ///< Shows `FillAmount` of the sprite.
};

enum class FillMethod { Rightward, Upward, ClockwiseFromTop };

/// Shows a sprite, or without one a plain rectangle of its tint.
class Image : public Graphic {
public:
    SpritePtr Sprite;
    ImageType Type = ImageType::Simple;
    bool KeepsAspect = false;
    float BorderScale = 1;  ///< Canvas units per pixel of a sliced sprite's border.
    FillMethod Fill = FillMethod::Rightward;
    float FillAmount = 1;  ///< Counts as 0..1.

    Image() = default;
    /// A sprite with a border is shown sliced.
    explicit Image(SpritePtr sprite, Color tint = {1, 1, 1, 1});

    void Paint(Painter& painter, const Rect& area) const override;
};

/// Shows a whole texture as it is on the graphics device: a camera's target, or a large picture.
class TextureView : public Graphic {
public:
    TexturePtr Picture;
    float CornerRadius = 0;  ///< Canvas units; half the size gives a disc.

    void Paint(Painter& painter, const Rect& area) const override;
};

}
