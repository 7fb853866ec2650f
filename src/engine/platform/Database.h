#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The file behind the settings store: one table of keys and values. Every failure throws.
class Database {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// No value deletes the key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    /// The file is there, but is not a sound database.
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// The disk, or the file's allowed size, has no room for the change.
    struct Full : std::runtime_error {
        using runtime_error::runtime_error;
    };

    explicit Database(const std::filesystem::path& file);

    Values ReadAll();
    /// In one transaction.
    void Write(const Changes& changes);
    /// Moves what the write-ahead log holds into the file and empties the log.
    void Checkpoint();
    /// Writes that would grow the file beyond this many bytes fail as `Full`, as on a disk with no more room; zero
    /// lifts the limit.
    void LimitSize(std::uint64_t bytes);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void WriteOne(const std::string& key, const std::optional<Value>& value);
    int Check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection;
    Statement store;
    Statement erase;
};

}
