#pragma once

namespace Engine {

/// What one frame cost, with all its cameras, shadows and widgets.
struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int ShadowDrawCalls = 0;  ///< The share of the above that went into the shadow map.
    int ShadowTriangles = 0;
};

}
