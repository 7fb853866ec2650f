#pragma once

#include "content/Content.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content::Motorcycles {

/// Take them from the pool or place them through respawners. Their origin is on the road under the wheelbase.
TemplateOf<DrivableVehicle> Of(VehicleList model);
std::vector<TemplateOf<DrivableVehicle>> All();
/// Burnt out, with its wheels on.
Template Wreck(VehicleList model);
/// Only the meshes, for the shop and for pictures.
Template Showpiece(VehicleList model);

}
