#pragma once

#include "content/Content.h"

namespace Content {

/// For the menu and the world alike: whichever comes first lasts for the run.
void AddMusicPlayer(Scene& scene);
/// The stations, and their panel on the HUD, which must be there already.
void AddRadio(Scene& scene);
/// The hum of the city, with the park, the shore and the docks nested in it.
void AddAmbience(Scene& scene);

}
