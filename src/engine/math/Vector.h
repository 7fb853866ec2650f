#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Scalar.h"

namespace Engine {

// All three start as zero. Their operators take floats only: write `v * 2.f`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Back{0, 0, -1};
}

/// A vector no longer than this has no direction.
inline constexpr float ShortestDirection = 1e-5f;

inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
/// Too close together to have a direction between them. `==` on vectors is exact.
inline bool Approximately(Vec3 a, Vec3 b) {
    return LengthSquared(a - b) < Square(ShortestDirection);
}

inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vec3{};
}
inline Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
/// The horizontal part.
inline Vec3 Flat(Vec3 v) {
    return WithY(v, 0);
}

inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Blends direction along the arc and length along the line; copes with zero and opposite vectors.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);

Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 ClampLength(Vec2 v, float maxLength);
/// The part of `v` along `axis`, which need not be normalised.
Vec3 Project(Vec3 v, Vec3 axis);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);
/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);

/// Degrees, 0..180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
/// Degrees, positive for a positive turn about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Degrees from forward toward right, -180..180.
float Yaw(Vec3 direction);

}
