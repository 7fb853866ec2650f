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

/// The hero robot's car form, taken from the pool as it folds up.
TemplateOf<DrivableVehicle> RobotCar();
/// A robot car of the traffic, which unfolds into its robot when it has caught the player.
TemplateOf<DrivableVehicle> RoadRobotCar();

/// Only the meshes, for the shop and for pictures.
Template Showpiece(VehicleList model);

}

/// The garage, the cars that are parked about the city, and the buttons for getting in and out. After the hero.
void AddVehicles(Scene& scene);

}
