/*
 * Moves, blends, splits and measures vectors. The Vec2 versions of MoveTowards and ClampLength go
 * through three dimensions with z at 0. ProjectOnPlane and Reflect build on Project, which gives
 * zero for a zero axis, so both then return `v` unchanged.
 */
#include "engine/math/Vector.h"

#include <algorithm>

#include "engine/math/Rotation.h"

namespace Engine {

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = Length(from);
    const float toLength = Length(to);
    // A vector without a direction has no arc to follow, so the blend is a straight line.
    if (fromLength <= ShortestDirection || toLength <= ShortestDirection) return Lerp(from, to, t);
    // From (1, 0, 0) to (0, 0, 3), a `t` of 0.5 turns by 45 degrees and gives a length of 2.
    const Quat turn = Slerp(Quat{}, FromToRotation(from, to), t);
    return turn * (from / fromLength) * Lerp(fromLength, toLength, t);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Vec2(MoveTowards(Vec3(from, 0), Vec3(to, 0), maxStep));
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps omega finite for a smoothTime of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // A distant target is treated as if it lay maxSpeed * smoothTime away, which holds the speed
    // down.
    const Vec3 change = ClampLength(from - to, maxSpeed * smoothTime);
    const Vec3 push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;

    const Vec3 result = from - change + (change + push) * decay;
    // Positive once the result lies beyond `to` as seen from `from`. The velocity is then dropped,
    // or the next call would carry on past the target.
    const bool overshoots = Dot(to - from, result - to) > 0;
    if (!overshoots) return result;
    velocity = {};
    return to;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v / length * maxLength : v;
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Vec2(ClampLength(Vec3(v, 0), maxLength));
}

Vec3 Project(Vec3 v, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Reflect(Vec3 v, Vec3 normal) {
    return v - 2.f * Project(v, normal);
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 direction = Normalized(v);
    // Up wherever it serves, so that turning a level direction about is a yaw.
    return Normalized(ProjectOnPlane(std::abs(direction.y) < 0.99f ? Axis::Up : Axis::Right, direction));
}

// atan2 stays accurate near 0 and 180 degrees, where acos of the dot product would not.
float Angle(Vec3 a, Vec3 b) {
    a = Normalized(a);
    b = Normalized(b);
    // The + 0 turns a negative zero, which would read as 180 degrees, into a positive one.
    return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f) * RadToDeg;
}

// Forward to right about up gives +90, as their cross product is +y. Where the product with `axis`
// is 0, the angle stays positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float Yaw(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}

}
