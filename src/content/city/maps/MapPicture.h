#pragma once

#include "content/city/streets/Site.h"
#include "content/modelling/Canvas.h"

namespace Content::City {

/// The map's sea and shore, which depend on the layout alone.
Canvas PaintBareIsland();
/// Finishes the map of the bare island with what stands on it.
TexturePtr PaintMap(Canvas map, const Site& city);

/// A few faces that take the map as their picture, and stand in for the ground beyond the far clip.
Shape FarGround();

}
