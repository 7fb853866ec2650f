#pragma once

#include "content/Content.h"

namespace Content {

/// The metro's manager, a station at each entrance of the city, the get-in button and the map of the stations.
/// Comes after the interface, the hero and the controls.
void AddMetro(Scene& scene);

}
