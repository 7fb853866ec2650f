#pragma once

#include <optional>

#include "engine/physics/geometry/Form.h"

namespace Engine::Physics {

struct SweepHit {
    float Distance;
    Vec3 Normal;
    Vec3 Point;
};

// `direction` is a unit vector. A target that is met at the start is not hit, and triangles only from the front.

std::optional<SweepHit> CastRay(Vec3 origin, Vec3 direction, float length, const Form& target);
/// Carries a convex form until it has sunk `depth` into the target.
std::optional<SweepHit> Sweep(const Form& form, Vec3 direction, float length, const Form& target, float depth = 0);

}
