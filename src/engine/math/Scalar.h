#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this is defined for crossed limits, where the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// The sign of 0 is +1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}
constexpr float Square(float value) {
    return value * value;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Blends with eased ends.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Truncates toward zero. Values out of range saturate, and not-a-number gives 0.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    return value >= Limits::max() ? Limits::max() : value <= Limits::min() ? Limits::min() : static_cast<int>(value);
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
/// The remainder in 0..count-1, also for negative values.
constexpr int Modulo(int value, int count) {
    return (value % count + count) % count;
}

/// Equal up to the rounding of single precision.
bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs back and forth in 0..length.
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);

/// The shortest turn between two angles, in -180..180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Critically damped approach that never overshoots. The caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);

}
