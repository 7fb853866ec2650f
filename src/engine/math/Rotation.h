#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/Vector.h"

namespace Engine {

/// Starts as no rotation. `a * b` applies b first; `q * v` turns a vector.
using Quat = glm::quat;

/// Degrees, applied about z, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
/// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`, keeping +y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn between two directions. No rotation when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat q) {
    return {q.w, -q.x, -q.y, -q.z};
}
Quat Normalized(Quat q);
bool IsFinite(Quat q);

/// Degrees, 0..180; exactly 0 for nearly equal rotations.
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
/// The normalised linear blend: cheaper than Slerp, and not of constant speed.
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}
