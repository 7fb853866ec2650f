/*
 * Draws the world's frame from a FramePlan, either into the window or into a buffer that is read
 * back as a Texture. DrawFrame builds the plan, paints the cameras that have a Target, then those
 * of the screen, then the overlay. Draw first serves the waiting screenshots through Capture,
 * which draws a whole frame for each, and then draws the window. FrameDrawing calls Draw once per
 * drawing phase until the driver refuses.
 */
#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DriverRefusal.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/FlatPainter.h"
#include "engine/render/gl/ScenePainter.h"

namespace Engine {
namespace {

Texture ReadPixels(const Gl::Surface& surface) {
    Texture picture(surface.Width, surface.Height);
    const std::span<Rgba8> pixels = picture.EditRows(0, surface.Height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
    glReadPixels(0, 0, surface.Width, surface.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands over the bottom row first, so rows are swapped end for end. With 5 rows, 0 and
    // 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < surface.Height / 2; ++y) {
        std::ranges::swap_ranges(picture.EditRows(y, 1), picture.EditRows(surface.Height - 1 - y, 1));
    }
    // Drawing may leave any alpha behind; the picture is to be opaque.
    for (Rgba8& pixel : pixels) pixel.A = 255;
    return picture;
}

}

struct GraphicsDevice::State {
    void DrawFrame(const Gl::Surface& output, int magnification);
    void DrawScreenCameras(std::span<const CameraPlan> cameras, const Gl::Surface& output);

    // Declared before the painters, which are built with a reference to it and must be destroyed
    // before it.
    Gl::AssetCache Assets;
    Gl::ScenePainter Scenes{Assets};
    Gl::FlatPainter Flats{Assets};
    std::optional<Gl::OffscreenBuffer> Multisampled;
    std::optional<Gl::OffscreenBuffer> Resolved;
    FramePlan Plan;
    FrameStats Stats;
};

void GraphicsDevice::State::DrawFrame(const Gl::Surface& output, int magnification) {
    RenderScene& scene = RenderScene::Current();
    Plan.Build(scene);
    // Done only after the plan is built from the scene, so each request lasts for one plan.
    scene.ForgetPictureRequests();
    Stats = Plan.Stats();
    Assets.DropUnused();

    std::span<const CameraPlan> cameras = Plan.Cameras();
    // Takes only the leading cameras with a Target, so the plan must list them first: one that
    // came later would be painted onto the screen's canvas.
    for (; !cameras.empty() && cameras.front().Source->Target; cameras = cameras.subspan(1)) {
        Scenes.Paint(cameras.front(), Assets.SurfaceOf(cameras.front().Source->Target));
    }
    DrawScreenCameras(cameras, output);
    Flats.PaintOverlay(Plan.Overlay(), Device::Current().ScreenSize(), magnification);
}

/// Leaves the output bound.
void GraphicsDevice::State::DrawScreenCameras(std::span<const CameraPlan> cameras, const Gl::Surface& output) {
    const Camera* withEffect = nullptr;
    for (const CameraPlan& plan : cameras) {
        // The last camera with an effect wins, and its effect covers the whole picture, not just
        // its own part.
        if (plan.Source->Effect != ScreenEffect::None) withEffect = plan.Source.Get();
    }
    const int samples = cameras.empty() ? 1 : RenderSettings::Current().Quality().Samples;
    const bool direct = samples == 1 && !withEffect;

    // Cameras paint straight into the output when there is one sample and no effect. With an
    // effect alone they paint into Resolved; with 4 samples they paint into Multisampled, which is
    // resolved into Resolved, and that is then painted onto the output.
    Gl::Surface canvas = output;
    if (!direct) canvas = Gl::OffscreenBuffer::Reuse(Resolved, output.Width, output.Height).AsSurface();
    if (samples > 1)
        canvas = Gl::OffscreenBuffer::Reuse(Multisampled, output.Width, output.Height, samples).AsSurface();

    // When no camera comes first to fill the canvas, it would still show what an earlier frame
    // left, so it is cleared to black.
    if (cameras.empty() || cameras.front().Source->Clear == CameraClear::DepthOnly) {
        canvas.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const CameraPlan& plan : cameras) Scenes.Paint(plan, canvas);
    if (direct) return;

    if (samples > 1) Multisampled->ResolveInto(*Resolved);
    output.Bind();
    Flats.PaintPicture(Resolved->Picture(), withEffect);
}

GraphicsDevice::GraphicsDevice() {
    // OpenGL returns null here without a current context, so this is checked before the painters
    // are made.
    if (!glGetString(GL_VERSION)) throw std::runtime_error("There is no OpenGL ES context to draw with");
    state = std::make_unique<State>();
}

GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::Draw() {
    // The list is taken out first, so a screenshot that fails is logged and not tried again in the
    // next frame.
    for (const auto& request : std::exchange(RenderScene::Current().ScreenshotRequests, {})) {
        try {
            Capture(request.SuperSize).SavePng(request.File);
        } catch (const std::runtime_error& failure) {
            Log::Error("No screenshot: {}", failure.what());
        }
    }
    const Device& device = Device::Current();
    // A screen without area is not drawn at all.
    if (device.ScreenWidth > 0 && device.ScreenHeight > 0)
        state->DrawFrame({0, device.ScreenWidth, device.ScreenHeight}, 1);
}

Texture GraphicsDevice::Capture(int superSize) {
    const Device& device = Device::Current();
    const Gl::OffscreenBuffer output(device.ScreenWidth * superSize, device.ScreenHeight * superSize, 1);
    // The overlay is laid out for the real screen size, so it is given the multiple to grow along
    // with the picture.
    state->DrawFrame(output.AsSurface(), superSize);
    return ReadPixels(output.AsSurface());
}

void GraphicsDevice::Finish() {
    glFinish();
}

const FrameStats& GraphicsDevice::Stats() const {
    return state->Stats;
}

void FrameDrawing::Run(Phase phase) {
    // Once the driver has refused, drawing stays off while the game comes to its end.
    if (phase != Phase::Drawing || failed) return;
    try {
        Graphics.Draw();
    } catch (const DriverRefusal& refusal) {
        Log::Error("{}", refusal.what());
        failed = true;
        Device::Current().QuitRequested = true;
    }
}

}
