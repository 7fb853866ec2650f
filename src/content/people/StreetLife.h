#pragma once

#include "content/Content.h"

namespace Content {

/// Adds the respawners of the people who stand or stroll about the city, of its loot and of its collectibles.
void AddStreetLife(Scene& scene);

}
