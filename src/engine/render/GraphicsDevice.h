#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/frame/FrameStats.h"
#include "engine/scene/World.h"

namespace Engine {

/// Draws the running world with the OpenGL ES 3.0 context that is current, which must outlive it.
/// It holds nothing of any one world. A shader or framebuffer that the driver refuses throws a `DriverRefusal`.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    /// Draws into the window, and saves the screenshots that were asked for.
    void Draw();

    /// Draws off screen instead, at a whole multiple of the screen's size.
    Texture Capture(int superSize = 1);

    /// Returns when all that was drawn is finished, for timing.
    void Finish();

    /// Of the latest picture.
    const FrameStats& Stats() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// As a world service, draws every frame into the window. When the driver refuses, it logs why and ends the game.
class FrameDrawing : public System {
public:
    GraphicsDevice Graphics;

    bool HasFailed() const { return failed; }

    void Run(Phase phase) override;

private:
    bool failed = false;
};

}
