#pragma once

#include "content/Content.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content::Bicycles {

/// Take it from the pool or place it through respawners. Its origin is on the road under the wheelbase.
TemplateOf<DrivableVehicle> Of();
/// Only the meshes, for pictures.
Template Showpiece();

}
