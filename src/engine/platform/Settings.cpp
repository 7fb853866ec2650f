/*
 * Keeps all settings in memory and brings the file behind them up to date. Setters change the map
 * and note the difference, which is written at the end of the frame, or earlier by Save, and is
 * kept until a write succeeds. The free functions share one Store, found through the World, and
 * Open ties it to a file.
 */
#include "engine/platform/Settings.h"

#include "engine/base/Log.h"
#include "engine/platform/Database.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/Scene.h"

namespace Engine::Settings {

namespace {

namespace fs = std::filesystem;

/// How often a failed save is tried again: about two seconds.
constexpr int RetryFrames = 120;

class Store : public System {
public:
    Database::Values Values;
    int OpenBatches = 0;

    ~Store() override { Compact(); }

    void Open(const fs::path& file) {
        database.reset();
        database.emplace(file);
        Values = database->ReadAll();
        // Values now mirrors the file, so changes made before Open are dropped.
        unsaved.clear();
        Failure = SaveFailure::None;
        // Found at each load, for the scene graph may be made anew after the store.
        Scenes::Loaded().Subscribe([](const std::string&) {
            if (Store* store = World::FindService<Store>()) store->Compact();
        });
    }

    void Close() { database.reset(); }

    void Change(std::string_view key, std::optional<Database::Value> value) {
        const auto known = Values.find(key);
        // Deleting a missing key or storing an equal value costs no write. The type counts: int 1
        // over float 1 is a change.
        if (known == Values.end() ? !value : value == known->second) return;
        // Copied here before the move below. An empty value stays as the order to delete the key
        // from the file.
        unsaved.insert_or_assign(std::string(key), value);
        changedSinceFlush = true;
        if (value) {
            Values.insert_or_assign(std::string(key), std::move(*value));
        } else {
            Values.erase(known);
        }
    }

    void Flush() {
        if (OpenBatches > 0 || unsaved.empty()) return;
        // Cleared before the attempt, so that after a failure the countdown, and not each frame's
        // end, brings the next try, unless a new change comes first.
        changedSinceFlush = false;
        framesToRetry = RetryFrames;
        try {
            // Without a file there is nothing to write, and the changes count as saved. A throw
            // leaves unsaved whole for the next try.
            if (database) database->Write(unsaved);
            unsaved.clear();
            Failure = SaveFailure::None;
        } catch (const Database::Full& full) {
            // Logs only when the last state was None; a full disk followed by a refusal adds no
            // second message.
            if (std::exchange(Failure, SaveFailure::DiskFull) == SaveFailure::None) {
                Log::Warning("Progress cannot be saved, the disk is full: {}", full.what());
            }
        } catch (const std::exception& error) {
            if (std::exchange(Failure, SaveFailure::Refused) == SaveFailure::None) {
                Log::Error("Progress cannot be saved: {}", error.what());
            }
        }
    }

    void Compact() {
        Flush();
        if (!database || !unsaved.empty()) return;
        try {
            database->Checkpoint();
        } catch (const std::exception& error) {
            Log::Warning("The saved game's log cannot be folded in: {}", error.what());
        }
    }

    void LimitSize(std::uint64_t bytes) {
        if (database) database->LimitSize(bytes);
    }

    void Run(Phase phase) override {
        if (phase != Phase::FrameEnd) return;
        const bool retry = Failure != SaveFailure::None && --framesToRetry <= 0;
        if (changedSinceFlush || retry) Flush();
    }

    SaveFailure Failure = SaveFailure::None;  ///< One message speaks for a whole run of failures.

private:
    std::optional<Database> database;
    Database::Changes unsaved;
    bool changedSinceFlush = false;
    int framesToRetry = 0;
};

Store& TheStore() {
    return World::Service<Store>();
}

template <class T>
const T* Find(std::string_view key) {
    const Database::Values& values = TheStore().Values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Moves the file and its journals to a name that is still free.
fs::path SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The journals go along under matching names, so the kept file stays whole and the new one
    // does not pick up an old log.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

void OpenOrReplace(const fs::path& file) {
    try {
        TheStore().Open(file);
    } catch (const Database::Damaged& damage) {
        // The store may have the file open already when ReadAll finds the damage, so it is closed
        // before the move.
        TheStore().Close();
        const fs::path aside = SetAside(file);
        Log::Warning("The saved game is damaged ({}). It is kept as {}; starting afresh", damage.what(),
                     aside.string());
        TheStore().Open(file);
    }
}

}

void Open(const fs::path& file) {
    try {
        // A bare file name has no parent path; made absolute, it has the working directory.
        fs::create_directories(fs::absolute(file).parent_path());
        if (fs::is_directory(file)) throw std::runtime_error("a folder stands where the file should be");
        OpenOrReplace(file);
    } catch (const std::exception& error) {
        Fail(fmt::format("Cannot keep the saved game in {}: {}", file.string(), error.what()));
    }
}

bool Has(std::string_view key) {
    return TheStore().Values.contains(key);
}

std::string GetAsText(std::string_view key) {
    const Database::Values& values = TheStore().Values;
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

void SetString(std::string_view key, std::string value) {
    TheStore().Change(key, std::move(value));
}
void SetInt(std::string_view key, int value) {
    TheStore().Change(key, value);
}
void SetFloat(std::string_view key, float value) {
    TheStore().Change(key, value);
}
void Delete(std::string_view key) {
    TheStore().Change(key, std::nullopt);
}

// Deletes key by key, so that each one is noted for removal from the file too.
void DeleteAll() {
    while (!TheStore().Values.empty()) Delete(std::string(TheStore().Values.begin()->first));
}

void Save() {
    TheStore().Flush();
}

SaveFailure LastSaveFailure() {
    return TheStore().Failure;
}

void Compact() {
    TheStore().Compact();
}

void LimitFileSize(std::uint64_t bytes) {
    TheStore().LimitSize(bytes);
}

Batch::Batch() {
    ++TheStore().OpenBatches;
}

Batch::~Batch() {
    // Counted down first, or Save would still wait. Of two nested batches the inner leaves the
    // count at 1 and writes nothing; the outer brings it to 0 and writes.
    --TheStore().OpenBatches;
    Save();
}

}
