#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// A value over time: cubic pieces between keys.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;
    };

    /// What happens outside the keys.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    /// Keys without slopes ease in and out.
    Curve(std::initializer_list<Key> keys, Wrap wrap = Wrap::Clamp);
    /// Straight lines through (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points, Wrap wrap = Wrap::Clamp);
    static Curve Constant(float value) { return Curve{Key{0, value}}; }

    void Add(Key key);
    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Sorted by time.
    const std::vector<Key>& Keys() const { return keys; }

private:
    float Wrapped(float time) const;

    std::vector<Key> keys;
    Wrap wrap = Wrap::Clamp;
};

}
