#pragma once

#include "engine/render/Assets.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// An unlit, two-sided picture in its object's xy plane, read from the -z side. Nearer sprites cover farther ones.
class SpriteRenderer : public Renderer {
public:
    SpritePtr Sprite;
    Vec2 Pivot{0.5f};  ///< The point of the picture that lies on the object, from its bottom left corner.
    bool FacesCamera = false;
    bool AlwaysOnTop = false;

    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : Sprite(std::move(sprite)) {}

    /// In the object's own units; zero without a sprite.
    Vec2 Size() const;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

protected:
    virtual const SpritePtr& Shown() const { return Sprite; }
};

}
