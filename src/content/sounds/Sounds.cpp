/*
 * Turns the sound tables into one library of clips, looked up by name. The first lookup
 * synthesises the whole library, and later ones only search it. Music is kept outside it, so Takes
 * does not find tunes, but All joins both.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/SoundTables.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>

namespace Content::Sounds {
namespace {

using Library = std::map<std::string, std::vector<AudioClipPtr>, std::less<>>;

const Library& TheLibrary() {
    static const Library library = [] {
        Library made;
        for (auto table : {ImpactSounds, HeroSounds, WeaponSounds, InterfaceSounds, PickUpSounds, AmbientLoops}) {
            for (const SoundRow& row : table()) {
                // Appends, so rows that share a name, even across tables, pool their takes.
                std::ranges::copy(Synth::Takes(row.Name, row.Takes, row.Recipe), std::back_inserter(made[row.Name]));
            }
        }
        // Assigns instead of appending: a jingle replaces any takes already stored under its name.
        for (const AudioClipPtr& jingle : Jingles()) made[jingle->Name()] = {jingle};
        return made;
    }();
    return library;
}

}

const std::vector<AudioClipPtr>& Takes(std::string_view name) {
    static const std::vector<AudioClipPtr> none;
    if (const auto found = TheLibrary().find(name); found != TheLibrary().end()) return found->second;
    Engine::Log::Error("There is no sound called \"{}\"", name);
    return none;
}

AudioClipPtr Get(std::string_view name) {
    const auto& takes = Takes(name);
    // Takes has already logged an unknown name, so callers only need to handle null.
    return takes.empty() ? nullptr : takes.front();
}

std::vector<AudioClipPtr> All() {
    std::vector<AudioClipPtr> all = MenuTunes();
    all.push_back(TimedQuestLoop());
    all.push_back(ArenaLoop());
    for (const Station& station : Stations()) all.insert(all.end(), station.Tunes.begin(), station.Tunes.end());
    for (const auto& [name, takes] : TheLibrary()) all.insert(all.end(), takes.begin(), takes.end());
    return all;
}

}
