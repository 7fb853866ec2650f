#include "engine/platform/Device.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace Engine {

Device::Device() : MemoryMegabytes(SDL_GetSystemRAM()) {}

std::filesystem::path Device::UserDataFolder(const std::string& appName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", appName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for saved games: {}", SDL_GetError()));
    return folder.get();
}

void Device::OpenLink(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("market://")) {
        LinksToOpen.push_back(address);
    } else {
        Log::Warning("'{}' is not an address that can be opened", address);
    }
}

}
