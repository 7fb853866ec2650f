#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/math/Rotation.h"

namespace Engine {

/// How a value travels to a key from the key before it.
enum class Easing {
    Linear,
    Smooth,  ///< Starts and stops gently.
    In,      ///< Starts gently and arrives at full speed.
    Out,     ///< Starts at full speed and stops gently.
    Step,    ///< Holds the earlier value until the key's time.
};

constexpr float Eased(Easing easing, float t) {
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::Smooth: return t * t * (3 - 2 * t);
        case Easing::In: return t * t;
        case Easing::Out: return t * (2 - t);
        case Easing::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

template <class T>
T BlendKeys(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// A normalised straight blend along the shorter arc: keep neighbouring keys within about 90 degrees.
inline Quat BlendKeys(const Quat& a, const Quat& b, float t) {
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

template <class T>
struct Keyframe {
    float Time;  ///< Seconds.
    T Value;
    Easing Arrival = Easing::Linear;
};

/// A value over time, held before the first key and after the last. Keys ascend in time.
template <class T>
struct Keyframes {
    std::vector<Keyframe<T>> Keys;

    Keyframes() = default;
    Keyframes(std::initializer_list<Keyframe<T>> keys) : Keys(keys) {}

    bool Empty() const { return Keys.empty(); }

    /// Needs at least one key.
    T At(float time) const {
        const Keyframe<T>& first = Keys.front();
        const Keyframe<T>& last = Keys.back();
        if (time >= last.Time) return last.Value;
        if (!(time > first.Time)) return first.Value;

        // Baked keys are evenly spaced, so this guess is usually the answer.
        const float share = (time - first.Time) / (last.Time - first.Time);
        size_t index = std::min(static_cast<size_t>(share * static_cast<float>(Keys.size() - 1)), Keys.size() - 2);
        while (Keys[index].Time > time) --index;
        while (Keys[index + 1].Time <= time) ++index;

        const Keyframe<T>& from = Keys[index];
        const Keyframe<T>& to = Keys[index + 1];
        return BlendKeys(from.Value, to.Value, Eased(to.Arrival, (time - from.Time) / (to.Time - from.Time)));
    }
};

}
