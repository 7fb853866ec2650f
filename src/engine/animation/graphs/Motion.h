#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/math/Rotation.h"

namespace Engine {

/// A float parameter of the graph being built; see `GraphBuilder::Float`.
struct FloatParameter {
    int Index = -1;
};

/// What a state plays: nothing, one clip, or a tree of motions blended by one or two parameters.
/// The clips of a tree share one phase, so cycles that start on the same foot stay in step.
struct Motion {
    ClipPtr Clip;
    std::vector<Motion> Children;
    std::vector<Vec2> Places;  ///< Where each child stands in parameter space.
    FloatParameter X;
    FloatParameter Y;  ///< Unset in a one-dimensional tree.

    Motion() = default;
    Motion(ClipPtr clip) : Clip(std::move(clip)) {}
};

/// Blends the two children whose thresholds enclose the parameter. Thresholds ascend.
Motion Blend1D(FloatParameter x, std::vector<std::pair<float, Motion>> children);

/// Blends children placed freely on a plane.
Motion Blend2D(FloatParameter x, FloatParameter y, std::vector<std::pair<Vec2, Motion>> children);

struct WeightedClip {
    const AnimationClip* Clip;
    float Weight;
};

/// Appends the clips that `motion` plays at these parameter values; their weights sum to `weight`.
void WeighClips(const Motion& motion, std::span<const float> parameters, float weight,
                std::vector<WeightedClip>& clips);

/// Cycles per second of a blend, chosen so that it travels at the weighted mean of its clips' speeds.
float CycleRate(std::span<const WeightedClip> clips);

}
