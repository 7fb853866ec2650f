#pragma once

#include "content/Content.h"

namespace Content {

/// The race manager with the city's circuits, and the race's interface. Comes after the garage and the cutscenes.
void AddRaces(Scene& scene);

}
