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

    template <class T>
    static std::optional<T> Read(std::string_view key) {
        const std::optional<JsonDocument> document = ReadDocument(key);
        if (!document) return std::nullopt;
        if constexpr (StoredScalar<T>) {
            const std::optional<AnyScalar> stored = ScalarOf(*document);
            return stored ? To<T>(*stored) : std::nullopt;
        } else {
            if (!TypeTags::Match(TagOf(*document), TypeTagOf<T>())) return std::nullopt;
            ObjectGraph unused;
            return OrvanSerializier::Build<T>(*document, unused);
        }
    }

    static std::optional<JsonDocument> ReadDocument(std::string_view key);
    static std::optional<AnyScalar> ScalarOf(const JsonDocument& document);
    static std::string_view TagOf(const JsonDocument& document);
    static void StoreText(std::string text, std::string_view key);
    static void LogUnreadable(std::string_view key);

    static int ArrayLength(std::string_view key);
    static std::string LengthKey(std::string_view key) { return std::string(key).append(ArrayLengthInteline); }
    static std::string ElementKey(std::string_view key, int index) { return std::string(key) + std::to_string(index); }
};

}
