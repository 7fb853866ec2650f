/*
 * Gathers clip samples into per-slot weighted sums and lays one finished pose over another.
 * AddSample is called for each clip of a layer and only accumulates; Overlay then reads the means
 * and covers the lower pose channel by channel. A weight of zero marks a channel that nothing
 * drives, and such a channel lets the lower pose show through.
 */
#include "engine/animation/poses/PoseMix.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
T& Slot(std::vector<T>& slots, size_t index) {
    if (index >= slots.size()) slots.resize(index + 1);
    return slots[index];
}

template <class T>
void AddKeys(ChannelMix<T>& channel, const Keyframes<T>& keys, float time, float weight) {
    // A track without keys for a channel adds no weight, so it does not pull the mean towards a
    // default.
    if (!keys.Empty()) channel.Add(keys.At(time), weight);
}

void OverlayTransform(TransformMix& lower, const TransformMix& upper, float opacity) {
    lower.Position.Overlay(upper.Position, opacity);
    lower.Rotation.Overlay(upper.Rotation, opacity);
    lower.Scale.Overlay(upper.Scale, opacity);
}

/// The pivot as it must be under the lower anchor to face as it does under the upper one.
TransformMix Reanchored(TransformMix pivot, const TransformMix& lowerAnchor, const TransformMix& upperAnchor) {
    if (lowerAnchor.Rotation.Weight > 0 && upperAnchor.Rotation.Weight > 0) {
        // With the upper anchor turned by 30 degrees and the lower one by 10 about the same axis,
        // the pivot gets 20 more. Unit rotations leave the length of the sum alone, so its weight
        // still fits.
        pivot.Rotation.Sum = Inverse(lowerAnchor.Rotation.Mean()) * upperAnchor.Rotation.Mean() * pivot.Rotation.Sum;
    }
    return pivot;
}

}

// Resets the values but keeps the sizes, so the slots stay valid and the memory is reused.
void PoseMix::Clear() {
    std::ranges::fill(Transforms, TransformMix{});
    std::ranges::fill(Fields, ChannelMix<float>{});
}

void AddSample(PoseMix& pose, const AnimationClip& clip, const ClipSlots& slots, float time, float weight) {
    for (size_t i = 0; i < clip.Tracks.size(); ++i) {
        const TransformTrack& track = clip.Tracks[i];
        // Slot may grow the vector, so the reference is fetched anew for each track and not kept.
        TransformMix& mix = Slot(pose.Transforms, slots.Transforms[i]);
        AddKeys(mix.Position, track.Position, time, weight);
        AddKeys(mix.Rotation, track.Rotation, time, weight);
        AddKeys(mix.Scale, track.Scale, time, weight);
    }
    for (size_t i = 0; i < clip.Fields.size(); ++i) {
        AddKeys(Slot(pose.Fields, slots.Fields[i]), clip.Fields[i].Values, time, weight);
    }
}

void Overlay(PoseMix& pose, const PoseMix& upper, const SlotMask& mask, float opacity) {
    const int count = static_cast<int>(upper.Transforms.size());
    if (std::ssize(pose.Transforms) < count) pose.Transforms.resize(count);

    // Without a mask, fields are overlaid along with the transforms; a masked overlay leaves the
    // fields of the lower pose as they are.
    if (mask.Transforms.empty()) {
        for (int slot = 0; slot < count; ++slot)
            OverlayTransform(pose.Transforms[slot], upper.Transforms[slot], opacity);
        for (size_t slot = 0; slot < upper.Fields.size(); ++slot)
            Slot(pose.Fields, slot).Overlay(upper.Fields[slot], opacity);
        return;
    }
    for (const int slot : mask.Transforms) {
        // The mask may name slots that the upper pose never grew to hold, and those have nothing
        // to lay over.
        if (slot >= count) continue;
        const TransformMix& mix = upper.Transforms[slot];
        const bool pivots = slot == mask.Pivot && mask.Anchor < count;
        OverlayTransform(pose.Transforms[slot],
                         pivots ? Reanchored(mix, pose.Transforms[mask.Anchor], upper.Transforms[mask.Anchor]) : mix,
                         opacity);
    }
}

}
