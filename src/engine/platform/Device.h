#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/World.h"

namespace Engine {

/// The machine and the running program, as the game sees them. Tests set these fields to play on another device.
struct Device {
    static Device& Current() { return World::Service<Device>(); }

    /// Where the system wants this user's data for a program of that name.
    static std::filesystem::path UserDataFolder(const std::string& appName);
    /// Where the system wants this user's caches for a program of that name: what may be lost and made again.
    static std::filesystem::path UserCacheFolder(const std::string& appName);

    Device();

    int ScreenWidth = 1280;  ///< Pixels.
    int ScreenHeight = 720;
    float ScreenDensity = 0;  ///< Dots per inch; 0 when unknown.
    int MemoryMegabytes = 0;
    bool IsDevelopmentBuild = false;
    std::string AppIdentifier;
    std::filesystem::path DataFolder;   ///< Writable, and kept between runs.
    std::filesystem::path CacheFolder;  ///< Writable, for what can be made again; empty when there is none.

    // Wishes that the window, when there is one, carries out after the frame.
    bool NeverSleep = false;
    bool CursorLocked = false;
    bool QuitRequested = false;
    std::vector<std::string> LinksToOpen;

    Vec2 ScreenSize() const { return {ScreenWidth, ScreenHeight}; }
    /// Hands a web or store address to the system. Any other kind of address is refused with a warning.
    void OpenLink(const std::string& address);
};

}
