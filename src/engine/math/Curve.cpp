/*
 * Evaluates a smooth curve through keys that Add keeps sorted by time, which the searches rely on.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::initializer_list<Key> keys, Wrap wrap) : wrap(wrap) {
    for (const Key& key : keys) Add(key);
}

Curve Curve::Linear(std::initializer_list<Vec2> points, Wrap wrap) {
    Curve curve;
    curve.wrap = wrap;
    for (Vec2 point : points) curve.Add({point.x, point.y});
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        // Keys at the same time are skipped, as their slope would divide by zero.
        if (to.Time > from.Time) from.OutSlope = to.InSlope = (to.Value - from.Value) / (to.Time - from.Time);
    }
    return curve;
}

void Curve::Add(Key key) {
    // A key goes behind earlier ones of the same time, so such a pair makes a jump.
    keys.insert(std::ranges::upper_bound(keys, key.Time, {}, &Key::Time), key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    time = Wrapped(time);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin()) return keys.front().Value;
    if (next == keys.end()) return keys.back().Value;

    const Key& from = next[-1];
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // Bends the smooth step to meet both slopes. From 0 to 1 with slopes and span 1, t = 0.25
    // gives 0.15625 + 0.1875 * 0.5 = 0.25, a straight line.
    const float bend = from.OutSlope * (1 - t) - next->InSlope * t;
    return SmoothStep(from.Value, next->Value, t) + span * t * (1 - t) * bend;
}

float Curve::Wrapped(float time) const {
    if (wrap == Wrap::Clamp) return time;
    const float start = keys.front().Time;
    const float length = keys.back().Time - start;
    return start + (wrap == Wrap::Loop ? Repeat(time - start, length) : PingPong(time - start, length));
}

}
