#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/Rotation.h"

namespace Engine {

/// A seeded stream of numbers that is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    /// Never `high`, unless it equals `low`.
    int Range(int low, int high);
    /// Both ends included.
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// 0..1, both ends included.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    decltype(auto) Pick(auto&& items) {
        if (std::empty(items)) throw std::out_of_range("Nothing to pick from");
        return std::begin(items)[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The one source that feeds the game's rules. Looks (particles, generated content) keep sources of their own.
namespace Random {

RandomSource& Source();

inline int Range(int low, int high) {
    return Source().Range(low, high);
}
inline float Range(float low, float high) {
    return Source().Range(low, high);
}
inline float Value() {
    return Source().Value();
}
inline Vec2 InUnitCircle() {
    return Source().InUnitCircle();
}
inline Vec3 InUnitSphere() {
    return Source().InUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Source().OnUnitSphere();
}
decltype(auto) Pick(auto&& items) {
    return Source().Pick(items);
}

}

}
