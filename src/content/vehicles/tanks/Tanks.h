#pragma once

#include "content/Content.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content::Tanks {

/// The Bulwark. Take it from the pool or place it through a respawner. Its origin is on the ground under its middle.
TemplateOf<DrivableVehicle> Bulwark();
/// Burnt out, its turret askew.
Template Wreck();
/// Only the meshes, for the shop and for pictures.
Template Showpiece();

}
