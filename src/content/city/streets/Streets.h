#pragma once

#include "content/city/streets/Site.h"

namespace Content::City {

/// Lane lines, crosswalks, kerb ramps, manholes and the trees' pits.
Shape Markings(const Road& road);

/// The lamps, trees and props along both sides of a road, its median and its free spots.
Site Roadside(const Road& road, const std::vector<Outline>& driveways, RandomSource& random);

}
