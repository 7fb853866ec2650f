/*
 * Keeps profile values as JSON text in the settings store, one entry a key. A read parses the
 * text, finds the kind it was stored as and builds a scalar of that kind, which is then converted
 * to the type asked for. Text that cannot be read is copied aside before a default or a repaired
 * count overwrites it. An array is a length entry plus one entry for each element, and its readers
 * rely on ArrayLength to check that the two agree.
 */
#include "game/core/profile/BaseProfile.h"

#include "game/Game.h"

namespace Game {

namespace {

/// Far above any array that the game writes. A damaged count must not keep it reading for hours.
constexpr int LongestArray = 100'000;

/// Outside the profile's own names, so that no read ever finds it.
constexpr std::string_view UnreadablePrefix = "Unreadable.";

// Callers pass bare keys and the prefix is added here, once: `SkipTraining` is stored as
// `v1_3_SkipTraining`. Passing a finished entry name to a method that takes a key would prefix it
// twice.
std::string EntryName(std::string_view key) {
    return std::string(BaseProfile::SerializationPrefix).append(key);
}

// Reads the document as the kind it was stored as and passes it on as the held kind. An int
// travels as a 64-bit integer, and the braces allow only such conversions as lose nothing.
template <class Stored, class Held = Stored>
std::optional<AnyScalar> BuildScalar(const JsonDocument& document) {
    ObjectGraph unused;
    const std::optional<Stored> value = OrvanSerializier::Build<Stored>(document, unused);
    if (!value) return std::nullopt;
    return AnyScalar(Held{*value});
}

// The kind of a value that carries no tag: a bare 5 counts as a long, 5.5 as a double. Arrays,
// objects and null imply none.
std::string_view ImpliedTag(JsonKind kind) {
    switch (kind) {
        case JsonKind::Bool: return TypeTags::Bool;
        case JsonKind::Integer: return TypeTags::Long;
        case JsonKind::Floating: return TypeTags::Double;
        case JsonKind::Text: return TypeTags::Text;
        default: return {};
    }
}

}

std::optional<JsonDocument> BaseProfile::ReadDocument(std::string_view key, bool& damaged) {
    const std::string entry = EntryName(key);
    const std::string text = Settings::GetString(entry);
    // An entry of another kind, such as a plain number, reads as empty text.
    damaged = text.empty() && !Settings::GetAsText(entry).empty();
    if (text.empty()) return std::nullopt;
    // A parse error ends here as damage, so that one broken entry costs its own value and does not
    // throw through the caller.
    try {
        return OrvanSerializier::JSONDeserialize(text);
    } catch (const JsonError&) {
        damaged = true;
        return std::nullopt;
    }
}

bool BaseProfile::IsNull(const JsonDocument& document) {
    return document.Root().Content().Kind == JsonKind::Null;
}

std::string_view BaseProfile::TagOf(const JsonDocument& document) {
    const JsonValue* tag = document.Root().Find(JsonNames::Type);
    return tag ? tag->Text : ImpliedTag(document.Root().Kind);
}

// The stored tag, not the type the caller wants, decides how the text is read; the conversion
// follows in Examine. This lets a value saved as an int be asked for as a float. None for a null,
// for an unknown tag and for content that does not fit its tag.
std::optional<AnyScalar> BaseProfile::ScalarOf(const JsonDocument& document) {
    const std::string_view tag = TagOf(document);
    if (document.Root().Content().Kind == JsonKind::Null) return std::nullopt;
    if (tag == TypeTags::Int) return BuildScalar<int, std::int64_t>(document);
    if (tag == TypeTags::Long) return BuildScalar<std::int64_t>(document);
    if (tag == TypeTags::Bool) return BuildScalar<bool>(document);
    if (tag == TypeTags::Float) return BuildScalar<float>(document);
    if (tag == TypeTags::Double) return BuildScalar<double>(document);
    if (tag == TypeTags::Text) return BuildScalar<std::string>(document);
    return std::nullopt;
}

void BaseProfile::StoreText(std::string text, std::string_view key) {
    Settings::SetString(EntryName(key), std::move(text));
    Settings::Save();
}

void BaseProfile::LogUnreadable(std::string_view key) {
    Log::Info("BaseProfile: Error loading value with key = {0}", EntryName(key));
}

std::string BaseProfile::UnreadableKey(std::string_view key) {
    return std::string(UnreadablePrefix).append(EntryName(key));
}

void BaseProfile::KeepUnreadable(std::string_view key, std::string_view consequence) {
    const std::string entry = EntryName(key);
    // Read as text whatever its kind, so that an entry holding a plain number is kept too.
    const std::string text = Settings::GetAsText(entry);
    const std::string kept = UnreadableKey(key);
    // Reading the same damage again neither writes nor warns. Different damaged text under the
    // same key replaces the earlier copy.
    if (Settings::Has(kept) && Settings::GetString(kept) == text) return;
    Settings::SetString(kept, text);
    Log::Warning("The saved value {} cannot be read, so {}; its text is kept under {}", entry, consequence, kept);
}

/// A count that cannot be read, lies out of range or runs past the last element is damaged. The array then ends
/// before the first element that is missing, so that one bad number neither erases an array nor inflates it, and the
/// leftovers of a longer array that lie beyond a gap stay unread.
int BaseProfile::ArrayLength(std::string_view key) {
    const std::string lengthKey = LengthKey(key);
    const Examined<int> stored = Examine<int>(lengthKey);
    // Neither a value nor damage means that the entry is missing or null, which makes an empty
    // array.
    if (!stored.Value && !stored.Damaged) {
        StoreValue(0, lengthKey);
        return 0;
    }
    // Damage turns into -1 and so fails the range check just as a stored negative count does.
    const int count = stored.Value.value_or(-1);
    const bool inRange = count >= 0 && count <= LongestArray;
    // Only the last element is looked up, which keeps the usual case cheap. A gap further down
    // passes here, and ResolveArray reads it as zero.
    if (inRange && (count == 0 || HasKey(ElementKey(key, count - 1)))) return count;

    // With a count of 5 and only elements 0, 1 and 3 present, element 4 is missing and the search
    // stops at 2. A count out of range is replaced by the longest allowed, as it says nothing
    // about where to stop.
    const int longest = inRange ? count : LongestArray;
    int found = 0;
    while (found < longest && HasKey(ElementKey(key, found))) ++found;
    // The bad count must be copied before the next line overwrites it.
    KeepUnreadable(lengthKey, fmt::format("the {} elements that are there are read", found));
    StoreValue(found, lengthKey);
    return found;
}

// Removes the elements that ArrayLength counts and leaves a length of 0 in place; elements beyond
// a repaired count stay in the store.
void BaseProfile::ClearArray(std::string_view key) {
    const Settings::Batch batch;
    const int count = ArrayLength(key);
    if (count == 0) return;
    for (int i = 0; i < count; ++i) ClearValue(ElementKey(key, i));
    StoreValue(0, LengthKey(key));
}

// A copy kept under UnreadableKey is not removed with the entry.
void BaseProfile::ClearValue(std::string_view key) {
    Settings::Delete(EntryName(key));
}
bool BaseProfile::HasKey(std::string_view key) {
    return Settings::Has(EntryName(key));
}
void BaseProfile::ClearProfile() {
    Settings::DeleteAll();
}

// Stored as a double, while the music volume is stored as a float. The first read of a missing
// volume stores full volume.
float BaseProfile::SoundVolume() {
    return static_cast<float>(ResolveValue(EnumName(SystemSettingsList::SoundVolume), 1.0));
}

void BaseProfile::SetSoundVolume(float volume) {
    StoreValue(double{volume}, EnumName(SystemSettingsList::SoundVolume));
}
float BaseProfile::MusicVolume() {
    return ResolveValue(EnumName(SystemSettingsList::MusicVolume), 1.f);
}
void BaseProfile::SetMusicVolume(float volume) {
    StoreValue(volume, EnumName(SystemSettingsList::MusicVolume));
}
bool BaseProfile::SkipTraining() {
    return ResolveValue(SkipTrainingKey, false);
}
void BaseProfile::SetSkipTraining(bool skip) {
    StoreValue(skip, SkipTrainingKey);
}

}
