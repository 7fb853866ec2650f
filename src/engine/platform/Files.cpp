/*
 * Reads whole files into strings, with assets looked up below one fixed folder, and writes files
 * by way of a draft.
 */
#include "engine/platform/Files.h"

#include <SDL.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

namespace Engine::Files {

namespace fs = std::filesystem;

const fs::path& AssetFolder() {
    static const fs::path folder = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
        return fs::path(base ? base.get() : "") / "assets";
    }();
    return folder;
}

std::string ReadAsset(const fs::path& relative) {
    const fs::path file = AssetFolder() / relative;
    std::optional<std::string> bytes = Read(file);
    if (!bytes) Fail(fmt::format("Cannot read the asset {}", file.string()));
    return std::move(*bytes);
}

std::optional<std::string> TextResource(std::string_view name) {
    return Read(AssetFolder() / fmt::format("{}.json", name));
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that ends before the size measured above fails the read, so a partial text is not
    // returned.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
    // The draft lies beside the file, so the rename stays on one file system and readers see the
    // old bytes or the new, not a half.
    const fs::path draft = file.string() + ".part";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so an error such as a full disk shows in the stream before the
    // draft replaces the file.
    out.close();
    if (out) fs::rename(draft, file, error);
    if (out && !error) return true;

    fs::remove(draft, error);
    Log::Error("Cannot write {}", file.string());
    return false;
}

}
