#pragma once

#include "content/Content.h"

namespace Content {

/// The island under a root named "City", with its sea, its navigation meshes and its traffic lights.
void AddCity(Scene& scene);

/// Only what is seen of the island: a backdrop, with nothing solid or alive in it.
void AddCityScenery(SceneObject& parent);

/// The sector grid, and the stash with everything in the scene that it manages. It comes after all that is placed.
void AddSectors(Scene& scene);

}
