#pragma once

#include "content/Content.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content {

namespace Cars {

/// Take them from the pool or place them through respawners, never directly in a scene. Their origin is on the road.
TemplateOf<DrivableVehicle> Of(VehicleList model);
/// All but the police car.
std::vector<TemplateOf<DrivableVehicle>> Civil();
inline TemplateOf<DrivableVehicle> Police() {
    return Of(VehicleList::Police);
}

/// Only the meshes, for the shop and for pictures.
Template Showpiece(VehicleList model);

}

/// The garage, the cars that are parked about the city, and the buttons for getting in and out. After the hero.
void AddVehicles(Scene& scene);

}
