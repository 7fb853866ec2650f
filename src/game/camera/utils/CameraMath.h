#pragma once

#include "game/Game.h"

// These blend numbers and vectors alike, and do not clamp `t`.
namespace Game::Interpolation {

template <class T>
T Lerp(T a, T b, float t) {
    return (1 - t) * a + t * b;
}

/// Eases in and out.
template <class T>
T LerpS(T a, T b, float t) {
    return Lerp(a, b, 3 * t * t - 2 * t * t * t);
}

/// Sets off at once and eases out.
template <class T>
T LerpS2(T a, T b, float t) {
    return Lerp(a, b, t + t * t - t * t * t);
}

/// LerpS2 from `b` to `a`.
template <class T>
T LerpS3(T a, T b, float t) {
    return Lerp(a, b, 1 - t - t * t + t * t * t);
}

}

// Yaw and elevation are in radians; elevation is positive upward.
namespace Game::Math {

inline void ToSpherical(Vec3 direction, float& yaw, float& elevation) {
    yaw = std::atan2(direction.x, direction.z);
    elevation = std::atan2(direction.y, Length(Flat(direction)));
}

inline Vec3 ToCartesian(float yaw, float elevation) {
    return {std::sin(yaw) * std::cos(elevation), std::sin(elevation), std::cos(yaw) * std::cos(elevation)};
}

inline Vec3 VectorXZ(Vec3 v) {
    return Normalized(Flat(v));
}

/// Removes the roll.
inline void CorrectRotationUp(Quat& rotation) {
    rotation = LookRotation(rotation * Axis::Forward);
}

}
