/*
 * Keeps one SQLite connection to the settings file and turns its failures into exceptions.
 * Construction checks the file, makes the table and compiles the two writing statements, which
 * need that table. ReadAll then copies the table into a map, and Write sends a set of changes
 * through the compiled statements.
 */
#include "engine/platform/Database.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Database::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // That is how SQLite stores one.
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int slot, int value) {
    return sqlite3_bind_int(statement, slot, value);
}
int Bind(sqlite3_stmt* statement, int slot, float value) {
    return sqlite3_bind_double(statement, slot, value);
}
// SQLITE_STATIC makes no copy, so the string must live until the statement has been stepped;
// WriteOne binds strings that its caller's map owns.
int Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
    return sqlite3_bind_text64(statement, slot, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. Members are destroyed in
    // reverse order, so store and erase are finalized first.
    sqlite3_close(connection);
}
void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    constexpr int PatienceMilliseconds = 200;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // A failed open can still hand back a connection, which must be freed and which Check asks for
    // its message, so it is owned before the result is looked at.
    connection.reset(opened);
    Check(result);
    if (sqlite3_db_readonly(opened, "main")) throw std::runtime_error("the file cannot be written");
    sqlite3_busy_timeout(opened, PatienceMilliseconds);

    const Statement check = Prepare("PRAGMA quick_check");
    Check(sqlite3_step(check.get()));
    if (const std::string verdict = TextAt(check.get(), 0); verdict != "ok") throw Damaged(verdict);
    // The check statement lives to the end of the constructor; without the reset its open read
    // would keep the journal mode from changing.
    sqlite3_reset(check.get());

    // With a write-ahead log a commit survives the death of the process without waiting for the disk.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    store = Prepare("REPLACE INTO settings (key, value) VALUES (?, ?)");
    erase = Prepare("DELETE FROM settings WHERE key = ?");
}

Database::Values Database::ReadAll() {
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void Database::Write(const Changes& changes) {
    // Takes the write lock at once, so a busy file fails before any change. It stands outside the
    // try because there is nothing to roll back yet.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) WriteOne(key, value);
        Execute("COMMIT");
    } catch (...) {
        // Not through Execute: a failing rollback, as when SQLite has already undone the
        // transaction itself, would hide the first error.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::WriteOne(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* statement = value ? store.get() : erase.get();
    // SQLite takes no new bindings on a stepped statement until it is reset.
    sqlite3_reset(statement);
    Check(Bind(statement, 1, key));
    if (value) Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, *value));
    Check(sqlite3_step(statement));
}

void Database::Checkpoint() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void Database::LimitSize(std::uint64_t bytes) {
    constexpr std::uint64_t Unlimited = 0xFFFFFFFE;
    if (bytes == 0) return Execute(fmt::format("PRAGMA max_page_count = {}", Unlimited).c_str());
    const Statement pageSize = Prepare("PRAGMA page_size");
    Check(sqlite3_step(pageSize.get()));
    // With pages of 4096 bytes, 10000 bytes allow 2 pages, and 3000 bytes are raised to 1. SQLite
    // does not lower the limit below the file's present size.
    const std::uint64_t pages = std::max<std::uint64_t>(1, bytes / sqlite3_column_int64(pageSize.get(), 0));
    Execute(fmt::format("PRAGMA max_page_count = {}", pages).c_str());
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* message = sqlite3_errmsg(connection.get());
    // Our statements are fixed, so a plain error means that the table is not ours.
    if (result == SQLITE_FULL) throw Full(message);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
    throw std::runtime_error(message);
}

}
