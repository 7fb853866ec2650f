#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The persistent key-value store. Reads come from memory. Writes reach the disk, all or none, at `Save`,
/// and otherwise at the end of the frame.
namespace Engine::Settings {

/// Without this call the world's store lives in memory only. A damaged file is set aside and a new one begun.
/// Throws when no file can be made there.
void Open(const std::filesystem::path& file);

bool Has(std::string_view key);
// A key that is missing, or holds another kind of value, gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

/// A failure is logged, and the changes are kept for the next try.
void Save();

/// While one exists, `Save` waits; the outermost one saves everything in one transaction when it ends.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();
};

}
