#include "engine/platform/Settings.h"

#include "engine/base/Log.h"
#include "engine/platform/Database.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace Engine::Settings {

namespace {

namespace fs = std::filesystem;

class Store : public System {
public:
    Database::Values Values;
    int OpenBatches = 0;

    ~Store() override { Flush(); }

    void Open(const fs::path& file) {
        database.reset();
        database.emplace(file);
        Values = database->ReadAll();
        unsaved.clear();
    }

    void Close() { database.reset(); }

    void Change(std::string_view key, std::optional<Database::Value> value) {
        const auto known = Values.find(key);
        if (known == Values.end() ? !value : value == known->second) return;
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
        changedSinceFlush = false;
        try {
            if (database) database->Write(unsaved);
            unsaved.clear();
            failing = false;
        } catch (const std::exception& error) {
            if (!std::exchange(failing, true)) Log::Error("Progress cannot be saved: {}", error.what());
        }
    }

    void Run(Phase phase) override {
        if (phase == Phase::FrameEnd && changedSinceFlush) Flush();
    }

private:
    std::optional<Database> database;
    Database::Changes unsaved;
    bool changedSinceFlush = false;
    bool failing = false;  ///< One error speaks for a whole run of failures.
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
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

void OpenOrReplace(const fs::path& file) {
    try {
        TheStore().Open(file);
    } catch (const Database::Damaged& damage) {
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
        fs::create_directories(fs::absolute(file).parent_path());
        OpenOrReplace(file);
    } catch (const std::exception& error) {
        Fail(fmt::format("Cannot keep the saved game in {}: {}", file.string(), error.what()));
    }
}

bool Has(std::string_view key) {
    return TheStore().Values.contains(key);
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

void DeleteAll() {
    while (!TheStore().Values.empty()) Delete(std::string(TheStore().Values.begin()->first));
}

void Save() {
    TheStore().Flush();
}

Batch::Batch() {
    ++TheStore().OpenBatches;
}

Batch::~Batch() {
    --TheStore().OpenBatches;
    Save();
}

}
