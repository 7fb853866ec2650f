#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// The weighted mean of the values that clips give one channel. A channel that no clip drives has no weight.
template <class T>
struct ChannelMix {
    T Sum{};
    float Weight = 0;

    void Add(const T& value, float weight) {
        if constexpr (std::is_same_v<T, Quat>) {
            // A rotation and its negative are the same turn; only those on one side may be summed.
            if (Weight > 0 && glm::dot(Sum, value) < 0) return Add(-value, weight);
        }
        Sum = Weight > 0 ? Sum + value * weight : value * weight;
        Weight += weight;
    }

    /// Needs a weight.
    T Mean() const {
        if constexpr (std::is_same_v<T, Quat>) {
            return glm::normalize(Sum);
        } else {
            return Sum / Weight;
        }
    }

    /// Lays `upper` over this channel, covering it by `upper`'s weight × `opacity`.
    void Overlay(const ChannelMix& upper, float opacity) {
        const float cover = upper.Weight * opacity;
        if (cover <= 0) return;
        Sum = Weight > 0 ? BlendKeys(Mean(), upper.Mean(), std::min(cover, 1.f)) : upper.Mean();
        Weight = 1;
    }
};

struct TransformMix {
    ChannelMix<Vec3> Position;
    ChannelMix<Quat> Rotation;
    ChannelMix<Vec3> Scale;
};

/// Local transforms and field values, by slot.
struct PoseMix {
    std::vector<TransformMix> Transforms;
    std::vector<ChannelMix<float>> Fields;

    void Clear();
};

/// The slot of each of a clip's tracks.
struct ClipSlots {
    std::vector<int> Transforms;
    std::vector<int> Fields;
};

/// A `BoneMask` in slots.
struct SlotMask {
    std::vector<int> Transforms;  ///< Empty for every transform and field.
    int Pivot = -1;
    int Anchor = -1;
};

/// Mixes the clip's values at `time` into the pose, which grows to hold the slots.
void AddSample(PoseMix& pose, const AnimationClip& clip, const ClipSlots& slots, float time, float weight);

/// Lays the masked part of `upper` over `pose`.
void Overlay(PoseMix& pose, const PoseMix& upper, const SlotMask& mask = {}, float opacity = 1);

}
