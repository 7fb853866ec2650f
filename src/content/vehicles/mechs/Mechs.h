#pragma once

#include "content/Content.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content::Mechs {

/// The Strider walks on two legs, the Harvestman on six. Their origin is on the ground between their feet, and they
/// face −z, the way their guns point.
TemplateOf<DrivableVehicle> Of(VehicleList model);
std::vector<TemplateOf<DrivableVehicle>> All();
bool IsMech(VehicleList model);
/// Burnt out where it fell, sitting.
Template Wreck(VehicleList model);
/// Only the meshes, standing, for the shop and for pictures. Unlike the mech itself, it faces +z.
Template Showpiece(VehicleList model);

/// Both mechs, waiting in the depot's yard, and their panel's way out.
void AddMechs(Scene& scene);

}
