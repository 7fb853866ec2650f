/*
 * Declares the row that ties a sound's name and number of takes to its recipe, and the functions
 * that supply the tables.
 */
#pragma once

#include "content/modelling/Synth.h"

namespace Content::Sounds {

struct SoundRow {
    std::string Name;
    int Takes;
    Synth::Patch Recipe;
};

std::vector<SoundRow> ImpactSounds();
std::vector<SoundRow> HeroSounds();
std::vector<SoundRow> WeaponSounds();
std::vector<SoundRow> InterfaceSounds();
std::vector<SoundRow> PickUpSounds();
std::vector<SoundRow> AmbientLoops();
std::vector<Engine::AudioClipPtr> Jingles();

}
