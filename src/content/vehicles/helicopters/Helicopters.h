#pragma once

#include "content/Content.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content::Helicopters {

/// The Osprey, a light gunship. Take it from the pool or place it through a respawner; its origin is on the ground
/// under the cabin, between the skids.
TemplateOf<DrivableVehicle> Osprey();
/// Burnt out, without its rotor.
Template Wreck();
/// Only the meshes, for the shop and for pictures.
Template Showpiece();

/// The height of the pilot's hips above the skids.
inline constexpr float SeatHeight = 1.2f;

}
