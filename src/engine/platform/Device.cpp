/*
 * Finds the user's folders through SDL and the environment, and queues links for the window to
 * open after the frame.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include "engine/base/Log.h"

#include <cstdlib>

namespace Engine {

Device::Device() : MemoryMegabytes(SDL_GetSystemRAM()) {}

std::filesystem::path Device::UserDataFolder(const std::string& appName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", appName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for saved games: {}", SDL_GetError()));
    return folder.get();
}

std::filesystem::path Device::UserCacheFolder(const std::string& appName) {
    // The first variable that is set and not empty wins: for an app named game, XDG_CACHE_HOME=/c
    // gives /c/game, otherwise HOME=/h gives /h/.cache/game. With neither, the cache goes inside
    // the data folder.
    for (const auto& [variable, below] : {std::pair{"XDG_CACHE_HOME", ""}, std::pair{"HOME", ".cache"}}) {
        const char* base = std::getenv(variable);
        if (base && *base) return std::filesystem::path(base) / below / appName;
    }
    return UserDataFolder(appName) / "cache";
}

void Device::OpenLink(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("market://")) {
        LinksToOpen.push_back(address);
    } else {
        Log::Warning("'{}' is not an address that can be opened", address);
    }
}

}
