#pragma once

#include "content/city/Site.h"

namespace Content::City {

TexturePtr PaintMap(const Site& city);

/// A few faces that take the map as their picture, and stand in for the ground beyond the far clip.
Shape FarGround();

}
