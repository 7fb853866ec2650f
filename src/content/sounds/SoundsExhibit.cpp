#include "content/gallery/Exhibit.h"
#include "content/people/Voices.h"
#include "content/sounds/SoundTables.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/VehicleSounds.h"
#include "engine/base/Names.h"

#include <cctype>

namespace Content {
namespace {

// Each file is named "sounds-<kind>-<clip>", and "-loop" ends the name of a clip that runs into its own start, so
// that the files can be judged by kind: each kind at one loudness, and each loop without a seam. A kind is a family
// that a listener compares, such as the shots of all guns; any other sound is a kind of its own, with its takes.

std::string KindOf(const std::string& sound) {
    constexpr std::pair<std::string_view, std::string_view> Families[]{
        {"Shot", "shot"},         {"Reload", "reload"},       {"Swing", "swing"},
        {"Footstep", "footstep"}, {"Explosion", "explosion"}, {"Klaxon", "klaxon"}};
    for (const auto& [word, family] : Families) {
        if (sound.find(word) != std::string::npos) return std::string(family);
    }
    return {};
}

/// Rows outside the families are kinds of their own, named by table and row, as two rows may differ only in case.
void ShowTable(Studio& studio, std::string_view table, const std::vector<Sounds::SoundRow>& rows,
               std::string_view kind = {}) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const Sounds::SoundRow& row = rows[i];
        std::string rowKind = kind.empty() ? KindOf(row.Name) : std::string(kind);
        if (rowKind.empty()) rowKind = fmt::format("{}{}", table, i);
        for (const AudioClipPtr& take : Sounds::Takes(row.Name)) {
            studio.Sound(fmt::format("{}-{}{}", rowKind, take->Name(), row.Recipe.Loop ? "-loop" : ""), take);
        }
    }
}

/// Calls of one kind in all voices: "LowGreeting2" is a greeting.
void ShowVoices(Studio& studio) {
    for (const Voice voice : EnumValues<Voice>()) {
        const std::string speaker = EnumName(voice);
        for (const AudioClipPtr& line : VoiceLines(voice)) {
            std::string call = line->Name().substr(speaker.size());
            while (!call.empty() && std::isdigit(static_cast<unsigned char>(call.back()))) call.pop_back();
            studio.Sound(fmt::format("voice{}-{}", call, line->Name()), line);
        }
    }
}

void ShowVehicles(Studio& studio) {
    for (const EngineVoice voice : EnumValues<EngineVoice>()) {
        for (const AudioClipPtr& loop : VehicleSounds::EngineLoops(voice))
            studio.Sound(fmt::format("engine-{}-loop", loop->Name()), loop);
    }
    studio.Sound("vehicle-GearShift", VehicleSounds::GearShift());
    studio.Sound("siren-Siren-loop", VehicleSounds::Siren());
    studio.Sound("screech-Screech-loop", VehicleSounds::Screech());
}

void ShowMusic(Studio& studio) {
    for (const AudioClipPtr& tune : Sounds::MenuTunes()) studio.Sound("music-menu-" + tune->Name(), tune);
    studio.Sound("music-quest-" + Sounds::TimedQuestLoop()->Name() + "-loop", Sounds::TimedQuestLoop());
    for (const Sounds::Station& station : Sounds::Stations()) {
        for (const AudioClipPtr& tune : station.Tunes)
            studio.Sound(fmt::format("music-{}-{}", station.Name, tune->Name()), tune);
    }
}

const Exhibit sounds("sounds", [](Studio& studio) {
    ShowTable(studio, "impact", Sounds::ImpactSounds());
    ShowTable(studio, "hero", Sounds::HeroSounds());
    ShowTable(studio, "weapon", Sounds::WeaponSounds());
    ShowTable(studio, "interface", Sounds::InterfaceSounds(), "interface");
    ShowTable(studio, "pickup", Sounds::PickUpSounds(), "pickup");
    ShowTable(studio, "ambient", Sounds::AmbientLoops(), "ambient");
    for (const AudioClipPtr& jingle : Sounds::Jingles()) studio.Sound("jingle-" + jingle->Name(), jingle);
    ShowVehicles(studio);
    ShowVoices(studio);
    ShowMusic(studio);
});

}
}
