#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawQueue;

/// Which side of the camera's far clip plane a renderer is drawn on.
enum class DrawRange {
    World,       ///< Up to the far clip.
    Backdrop,    ///< Only beyond it, out to the horizon: a coarse copy of the skyline, which continues the sliced one.
    Everywhere,  ///< Both: the sea, or a block whose last level of detail is its own backdrop.
};

/// Something that cameras draw while it is enabled, its object is active, and their mask holds the object's layer.
class Renderer : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    Color Tint{1, 1, 1, 1};  ///< Of this renderer alone. Renderers that differ only in it share a draw call.
    DrawRange Range = DrawRange::World;
    float DrawDistance = 0;    ///< Hidden when the nearest point of its bounds is farther from the camera; 0 for never.
    float ShadowDistance = 0;  ///< Casts no shadow when the nearest point of its bounds is farther; 0 for never.
    float SortBias = 0;        ///< Metres by which its blended parts count as nearer than they are.

    /// Empty while there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    virtual bool IsShadowCaster() const { return false; }

    /// Hands its geometry to a camera that can see its bounds, or its shadow.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class RenderScene;

    int slot = -1;  ///< Its place in the scene's list while it is live.
};

}
