#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace Content::Sounds {

using Engine::AudioClipPtr;

/// All takes of the sound called `name` in the tables of this folder. An unknown name logs an error and gives none.
const std::vector<AudioClipPtr>& Takes(std::string_view name);

/// The first take.
AudioClipPtr Get(std::string_view name);

/// Every clip of the tables, music included.
std::vector<AudioClipPtr> All();

struct Station {
    std::string Name;
    std::vector<AudioClipPtr> Tunes;
};

const std::vector<AudioClipPtr>& MenuTunes();
const AudioClipPtr& TimedQuestLoop();
/// The arena's fight music.
const AudioClipPtr& ArenaLoop();
const std::vector<Station>& Stations();

}
