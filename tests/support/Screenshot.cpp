#include "support/Screenshot.h"

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

using namespace Engine;

GraphicsDevice& OffscreenGraphics() {
    // Opening a window reports its size to the world, which is to keep the size it has.
    const Device& device = Device::Current();
    static const Window window({.Width = device.ScreenWidth, .Height = device.ScreenHeight, .Offscreen = true});
    static GraphicsDevice graphics;
    return graphics;
}
