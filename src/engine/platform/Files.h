#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// "assets" beside the program: the files of the source tree's folder, the fonts and whatever the build bakes.
const std::filesystem::path& AssetFolder();
/// Throws with the file's name when it cannot be read.
std::string ReadAsset(const std::filesystem::path& relative);
/// The document "<name>.json" in the asset folder, when there is one.
std::optional<std::string> TextResource(std::string_view name);

std::optional<std::string> Read(const std::filesystem::path& file);
/// Makes the folders on the way and replaces the file in one move. A failure is logged.
bool Write(const std::filesystem::path& file, std::string_view bytes);

}
