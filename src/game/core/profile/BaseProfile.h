#pragma once

#include "engine/platform/Settings.h"
#include "game/core/codec/Conversion.h"
#include "game/core/codec/OrvanSerializier.h"
#include "game/core/profile/SystemSettingsList.h"

namespace Game {

/// Everything that the game remembers between runs: typed values under string keys, each saved at once.
/// StoredTypes.h lists the kinds; text is a `std::string`. Hold a `Settings::Batch` to save several keys as one.
class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr std::string_view ArrayLengthInteline = "Length";

    class NullValueStoredExeption : public std::exception {};

    BaseProfile() = delete;

    template <class T>
    static void StoreValue(const T& value, std::string_view key) {
        StoreText(OrvanSerializier::JSONSerialize(value), key);
    }

    /// A missing or unreadable value gives the default, which is then stored.
    template <class T>
    static T ResolveValue(std::string_view key, const T& defaultValue) {
        if (std::optional<T> value = Read<T>(key)) return std::move(*value);
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// A missing or unreadable value is logged and gives none.
    template <class T>
    static std::optional<T> ResolveValueWitoutDefault(std::string_view key) {
        std::optional<T> value = Read<T>(key);
        if (!value) LogUnreadable(key);
        return value;
    }

    /// A missing or unreadable value throws NullValueStoredExeption.
    template <class T>
    static T GetValue(std::string_view key) {
        if (std::optional<T> value = Read<T>(key)) return std::move(*value);
        throw NullValueStoredExeption();
    }

    /// Saved as one change.
    template <class T>
    static void StoreArray(const std::vector<T>& values, std::string_view key) {
        const Engine::Settings::Batch batch;
        const auto count = static_cast<int>(values.size());
        StoreValue(count, LengthKey(key));
        for (int i = 0; i < count; ++i) StoreValue<T>(values[i], ElementKey(key, i));
    }

    /// Empty when nothing is stored. An unreadable element is logged and reads as zero.
    template <class T>
    static std::vector<T> ResolveArray(std::string_view key) {
        std::vector<T> values;
        for (int i = 0, count = ArrayLength(key); i < count; ++i) {
            values.push_back(ResolveValueWitoutDefault<T>(ElementKey(key, i)).value_or(T{}));
        }
        return values;
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, std::string_view key) {
        const Engine::Settings::Batch batch;
        const int count = ArrayLength(key);
        StoreValue(count + 1, LengthKey(key));
        StoreValue(value, ElementKey(key, count));
    }

    /// None when the value does not fit the kind.
    template <StoredScalar T>
    static std::optional<T> To(const AnyScalar& value) {
        T result{};
        if (!Convert(value, result)) return std::nullopt;
        return result;
    }

    static void ClearArray(std::string_view key);
    static void ClearValue(std::string_view key);
    static bool HasKey(std::string_view key);
    /// Every entry of the settings store, the plain ones too.
    static void ClearProfile();
    /// The plain key under which the unreadable text of a damaged entry is kept.
    static std::string UnreadableKey(std::string_view key);
    /// What a new game forgets. The settings, the achievements and the lifetime totals stay.
    static void ClearBaseProfileWithoutSystemSettings();

    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

private:
    static constexpr std::string_view SkipTrainingKey = "SkipTraining";

    /// What an entry holds. Damaged when it is there but cannot be read as a T; a null is no damage.
    template <class T>
    struct Examined {
        std::optional<T> Value;
        bool Damaged = false;
    };

    template <class T>
    static Examined<T> Examine(std::string_view key) {
        bool damaged = false;
        const std::optional<JsonDocument> document = ReadDocument(key, damaged);
        if (!document || IsNull(*document)) return {.Damaged = damaged};
        std::optional<T> value;
        if constexpr (StoredScalar<T>) {
            if (const std::optional<AnyScalar> stored = ScalarOf(*document)) value = To<T>(*stored);
        } else if (TypeTags::Match(TagOf(*document), TypeTagOf<T>())) {
            ObjectGraph unused;
            value = OrvanSerializier::Build<T>(*document, unused);
        }
        return {.Value = std::move(value), .Damaged = !value};
    }

    template <class T>
    static std::optional<T> Read(std::string_view key) {
        Examined<T> examined = Examine<T>(key);
        if (examined.Damaged) KeepUnreadable(key, "its default is used");
        return std::move(examined.Value);
    }

    /// None for a missing entry, and for one that is no document, which sets `damaged`.
    static std::optional<JsonDocument> ReadDocument(std::string_view key, bool& damaged);
    static bool IsNull(const JsonDocument& document);
    static std::optional<AnyScalar> ScalarOf(const JsonDocument& document);
    static std::string_view TagOf(const JsonDocument& document);
    static void StoreText(std::string text, std::string_view key);
    static void LogUnreadable(std::string_view key);
    /// Warns once, and copies the entry's text to a key of its own that nothing reads, so that progress lost to a
    /// damaged entry can be recovered by hand.
    static void KeepUnreadable(std::string_view key, std::string_view consequence);

    static int ArrayLength(std::string_view key);
    static std::string LengthKey(std::string_view key) { return std::string(key).append(ArrayLengthInteline); }
    static std::string ElementKey(std::string_view key, int index) { return std::string(key) + std::to_string(index); }
};

}
