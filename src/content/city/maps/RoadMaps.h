#pragma once

#include <string>

#include "content/Content.h"

namespace Content::City {

/// The nodes of the roads, with their links cured.
Template RoadNodes();

// The baked texts that the traffic reads.
const std::string& RoadMap();
const std::string& SidewalkMap();

}
