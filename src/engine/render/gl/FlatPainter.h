#pragma once

#include "engine/render/frame/Overlay.h"
#include "engine/render/gl/AssetCache.h"
#include "engine/render/gl/Program.h"

namespace Engine {
class Camera;
}

namespace Engine::Gl {

/// Draws what has no depth onto the bound surface: finished pictures and the overlay.
class FlatPainter {
public:
    explicit FlatPainter(AssetCache& assets);

    /// Copies a picture of the surface's size, through the screen effect of `camera` if one is given.
    void PaintPicture(GLuint picture, const Camera* camera);

    /// The surface is `magnification` times as large as the screen that the list was laid out for.
    void PaintOverlay(const OverlayList& list, Vec2 screenSize, int magnification);

private:
    void Fill(const OverlayList& list);

    AssetCache& assets;
    Program copy;
    Program crosshatch;
    Program overlay;
    Program shiningOverlay;
    VertexArray noVertices;
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
};

}
