#pragma once

#include <array>

#include "content/Content.h"

// What the clips of getting in and out expect of a car with its driver on the left.
// `seat` is where the driver's hips are, in the space of a car that faces +z.
namespace Content::CarSeat {

/// The hips' height above the road that the clips are made for; the seat tween makes up any difference.
inline constexpr float Height = 0.56f;
/// Above the hips.
inline constexpr float HeadRoom = 0.82f;
/// From the hips.
inline constexpr Vec3 SteeringWheel{0, 0.33f, 0.47f};
inline constexpr Vec3 Pedals{0, -0.22f, 0.78f};

enum class Occupant { Driving, Dead };

/// Adds a child holding a posed "metarig" without a mesh: a car interior's seat pose.
SceneObject& AddPose(SceneObject& parent, Vec3 seat, Occupant occupant);

/// The five door points, on the road at height `roadY`. They face the way the car does. The first is also the
/// jump-out point.
std::array<Vec3, 5> DoorPoints(Vec3 seat, float roadY);

}
