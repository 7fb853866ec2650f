/*
 * Builds, reads, blends and compares unit quaternions, with angles in degrees. A zero direction
 * gives no rotation instead of a division by zero. LookRotation falls back on FromToRotation, and
 * that on AngleAxis for a half turn.
 */
#include "engine/math/Rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

// -90 reads as 270, and -0.00005 as 0.
float WrappedDegrees(float radians) {
    // Rounding noise just below zero must not read as 360.
    constexpr float Noise = 1e-4f;
    const float degrees = radians * RadToDeg;
    return degrees < -Noise ? degrees + 360 : degrees > 0 ? degrees : 0;
}

/// Of the two quaternions for the rotation `q`, the one nearer to `reference`.
Quat NearestTo(Quat reference, Quat q) {
    // q and -q are the same rotation, but a blend toward the farther one would go the long way
    // round.
    return glm::dot(reference, q) < 0 ? -q : q;
}

}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * Axis::Right;
    const Vec3 up = rotation * Axis::Up;
    const Vec3 forward = rotation * Axis::Forward;
    const float level = Length(Flat(forward));
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    if (direction == Vec3{}) return {};
    const float half = degrees * DegToRad / 2;
    return {std::cos(half), direction * std::sin(half)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // Here `forward` runs along `up` or `up` is zero, so the two give no sideways axis.
    if (x == Vec3{}) return FromToRotation(Axis::Forward, z);
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3{} || to == Vec3{}) return {};
    const float cosine = Dot(from, to);
    // For opposite directions the quaternion below shrinks to nothing and loses its axis. Any
    // perpendicular axis serves for a half turn.
    if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(from));
    // Adding 1 to the cosine halves the angle: a turn of 90 degrees gives (1, axis), which
    // normalises to cos 45 and sin 45.
    return Normalized(Quat{1 + cosine, Cross(from, to)});
}

Quat Normalized(Quat q) {
    const float length = glm::length(q);
    return length <= ShortestDirection ? Quat{} : q / length;
}

bool IsFinite(Quat q) {
    return std::isfinite(q.x + q.y + q.z + q.w);
}

float Angle(Quat a, Quat b) {
    const float cosine = std::abs(glm::dot(a, b));
    // Rounding weighs heavily on acos near 1. Angles below about 0.16 degrees read as 0, and
    // RotateTowards then returns `to`.
    return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * RadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Normalized(from * (1 - t) + NearestTo(from, to) * t);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}
