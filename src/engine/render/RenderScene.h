#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/render/frame/FrameStats.h"
#include "engine/scene/Event.h"

namespace Engine {

class Camera;
class OverlayList;
class PointLight;
class Renderer;

/// Everything in the running world that has to do with the picture. It knows nothing of the graphics device.
class RenderScene {
public:
    struct ScreenshotRequest {
        std::filesystem::path File;
        int SuperSize = 1;
    };

    static RenderScene& Current();

    /// Raised whenever a picture is drawn, and only then, for the widgets to add themselves.
    Event<OverlayList&> CollectOverlay;

    /// Has the next drawn frame saved as a PNG at a whole multiple of the screen's size.
    void RequestScreenshot(std::filesystem::path file, int superSize = 1);

    /// What it would cost to draw the world as it stands. Needs no device.
    FrameStats Measure() const;

    // For the engine's own components and the device.

    std::vector<Ref<Camera>> Cameras;
    std::vector<Ref<PointLight>> Lights;
    std::vector<ScreenshotRequest> ScreenshotRequests;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::span<Renderer* const> Renderers() const { return renderers; }

    void RequestPicture(Camera& camera);
    void ForgetPictureRequests() { requested.clear(); }
    /// The live and the requested cameras: those with a target first, then by depth.
    std::vector<Ref<Camera>> CamerasToDraw() const;

private:
    std::vector<Renderer*> renderers;
    std::vector<Ref<Camera>> requested;
};

}
