#pragma once

#include "engine/render/GraphicsDevice.h"

/// The process's one device that draws without a display, opened at first use.
Engine::GraphicsDevice& OffscreenGraphics();

/// The running world as the player would see it now, at the Device's screen size.
inline Engine::Texture TakeScreenshot() {
    return OffscreenGraphics().Capture();
}
