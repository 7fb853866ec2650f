/*
 * Every draw goes through Next and moves the one 64-bit state on, so the number and order of calls
 * decide what later ones return.
 */
#include "engine/math/Random.h"

namespace Engine {

// SplitMix64.
std::uint32_t RandomSource::Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int RandomSource::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Scales 32 random bits to 0..|span|-1. Range(5, 2) has a span of -3 and gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so both 0 and 1 can come out.
    constexpr std::uint32_t Top = (1 << 24) - 1;
    return static_cast<float>(Next() & Top) / Top;
}

Vec2 RandomSource::InUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The root spreads points evenly, since area grows with the square of the radius.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so y can be drawn evenly.
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Quat RandomSource::Rotation() {
    const Quat heading = LookRotation(OnUnitSphere());
    return heading * AngleAxis(Range(0.f, 360.f), Axis::Forward);
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}
