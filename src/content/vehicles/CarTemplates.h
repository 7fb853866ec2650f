#pragma once

#include "content/vehicles/CarModels.h"

// The pooled parts that a car brings in as it needs them.
namespace Content {

Template CarInteriorTemplate(const CarModel& model);
Template CarWreckTemplate(const CarModel& model);
Template CarControllerTemplate();

/// Slippery, so that a car glances off a wall and does not stick to it.
inline constexpr float CarHullFriction = 0.05f;

}
