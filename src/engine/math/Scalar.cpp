/*
 * Compares, wraps and moves single numbers; DeltaAngle and PingPong build on Repeat, and
 * SmoothDamp runs the vector version along x.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

#include "engine/math/Vector.h"

namespace Engine {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so two zeros are equal only because of the tiny minimum tolerance.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) is -30 + 360 = 330. The clamp catches rounding past either end.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the turn is 20; from 10 to 350 it is 340 - 360 = -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 speed{velocity, 0, 0};
    const Vec3 result = SmoothDamp(Vec3{from, 0, 0}, Vec3{to, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return result.x;
}

}
