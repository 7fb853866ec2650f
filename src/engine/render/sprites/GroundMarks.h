#pragma once

#include "engine/render/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

namespace Engine {

// Marks fall on solid colliders that have no body.

/// Throws a picture, in its tint, along its object's forward axis onto the first surface there.
class GroundProjector : public Renderer {
public:
    TexturePtr Picture;      ///< A ring when none.
    float FieldOfView = 30;  ///< Degrees.
    float Reach = 20;        ///< Metres.
    LayerMask SurfaceLayers = LayerMask::All();

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    float WidthAt(float distance) const;
};

/// A soft dark patch on the ground under its object, for people and vehicles. Drawn only without sun shadows.
class BlobShadow : public Renderer {
public:
    Vec2 Size{1.1f};  ///< Metres across and along the object.
    float Reach = 6;  ///< It has faded out when the object is this high above the ground.
    LayerMask SurfaceLayers = LayerMask::All();

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
};

}
