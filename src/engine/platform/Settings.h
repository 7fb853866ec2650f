#pragma once

#include <cstdint>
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
/// Whatever the key holds, written as text: the text itself, or the number. Empty when it is missing.
std::string GetAsText(std::string_view key);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

/// A failure is logged, and the changes are kept and tried again every few seconds, and at the end.
void Save();

enum class SaveFailure { None, DiskFull, Refused };
/// Why the changes could not be written at the last try; None once they have been.
SaveFailure LastSaveFailure();

/// Moves the write-ahead log into the file, so that the log does not grow all session. Done at every scene load.
void Compact();

/// For a device that rations space, and for tests: a change that would grow the file beyond this fails as on a
/// full disk. Zero lifts the limit.
void LimitFileSize(std::uint64_t bytes);

/// While one exists, `Save` waits; the outermost one saves everything in one transaction when it ends.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();
};

}
