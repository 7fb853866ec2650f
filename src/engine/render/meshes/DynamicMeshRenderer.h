#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a small mesh that its owner rewrites as often as it likes, such as cloth.
class DynamicMeshRenderer : public Renderer {
public:
    Mesh Geometry;  ///< Only Vertices and Indices are read.
    MaterialPtr Material;
    bool UseWorldSpace = false;
    bool CastsShadow = true;

    Bounds WorldBounds() const override;
    bool IsShadowCaster() const override { return CastsShadow; }
    void Submit(DrawQueue& queue) const override;
};

}
