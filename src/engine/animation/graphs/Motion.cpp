/*
 * Builds blend trees and flattens them into weighted clips. Blend1D stores its thresholds as
 * places on the x axis and leaves Y unset, which is how WeighClips later tells a line from a
 * plane. WeighClips walks the tree and splits the weight at each level, and CycleRate turns the
 * resulting list into one common playing rate.
 */
#include "engine/animation/graphs/Motion.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"

namespace Engine {
namespace {

// The shares live in an array of this fixed size, and Blend2D refuses trees that would overrun it.
constexpr size_t MaxChildren = 16;
constexpr float NegligibleShare = 0.002f;
constexpr float StandingStride = 0.02f;  // Metres. Gives clips that stay in place a say in the rate.

using Shares = std::array<float, MaxChildren>;

// Outside the thresholds the nearest end child plays alone. With thresholds 0, 2 and 6, x = 3
// gives the last child (3 - 2) / (6 - 2) = 0.25 and the middle one 0.75.
Shares SharesOnLine(std::span<const Vec2> places, float x) {
    Shares shares{};
    size_t upper = 0;
    while (upper + 1 < places.size() && places[upper].x < x) ++upper;
    if (upper == 0 || x >= places[upper].x) {
        shares[upper] = 1;
        return shares;
    }
    shares[upper] = (x - places[upper - 1].x) / (places[upper].x - places[upper - 1].x);
    shares[upper - 1] = 1 - shares[upper];
    return shares;
}

/// Gradient bands: a child's influence falls to zero on the way to each of the others.
Shares SharesOnPlane(std::span<const Vec2> places, Vec2 point) {
    Shares shares{};
    for (size_t i = 0; i < places.size(); ++i) {
        shares[i] = 1;
        for (size_t j = 0; j < places.size() && shares[i] > 0; ++j) {
            if (j == i) continue;
            // The projection is 0 at this child and 1 at the other. With children at (0,0), (1,0)
            // and (0,2), the point (0.25, 0.5) gives 0.75, 0.25 and 0.25. These add up to 1.25, so
            // the caller has to normalise them.
            const Vec2 edge = places[j] - places[i];
            shares[i] = std::min(shares[i], 1 - glm::dot(point - places[i], edge) / glm::dot(edge, edge));
        }
    }
    return shares;
}

}

Motion Blend1D(FloatParameter x, std::vector<std::pair<float, Motion>> children) {
    std::vector<std::pair<Vec2, Motion>> placed;
    for (auto& [threshold, child] : children) placed.emplace_back(Vec2{threshold, 0}, std::move(child));
    return Blend2D(x, {}, std::move(placed));
}

Motion Blend2D(FloatParameter x, FloatParameter y, std::vector<std::pair<Vec2, Motion>> children) {
    if (children.empty() || children.size() > MaxChildren) throw std::length_error("A blend tree has 1 to 16 children");
    Motion tree;
    tree.X = x;
    tree.Y = y;
    for (auto& [place, child] : children) {
        tree.Places.push_back(place);
        tree.Children.push_back(std::move(child));
    }
    return tree;
}

void WeighClips(const Motion& motion, std::span<const float> parameters, float weight,
                std::vector<WeightedClip>& clips) {
    if (motion.Clip) clips.push_back({motion.Clip.get(), weight});
    if (motion.Children.empty()) return;

    const float x = parameters[motion.X.Index];
    const Shares shares = motion.Y.Index < 0 ? SharesOnLine(motion.Places, x)
                                             : SharesOnPlane(motion.Places, {x, parameters[motion.Y.Index]});
    // Only the shares that are kept count, so dropping the small or negative ones leaves the sum
    // of the weights intact. The child nearest to the point has a share of at least 0.5, which
    // keeps the divisor above zero.
    float total = 0;
    for (const float share : shares) total += share > NegligibleShare ? share : 0;
    for (size_t i = 0; i < motion.Children.size(); ++i) {
        if (shares[i] > NegligibleShare) WeighClips(motion.Children[i], parameters, weight * shares[i] / total, clips);
    }
}

// Weights each clip's rate by its stride. Strides of 1 m in 1 s and 3 m in 0.75 s, margin included
// and blended equally, give 2.5 / 2 = 1.25 cycles per second; the mean stride of 2 m then covers
// 2.5 m/s, midway between 1 and 4. An empty list gives 1.
float CycleRate(std::span<const WeightedClip> clips) {
    float travel = 0;
    float speed = 0;
    for (const auto& [clip, weight] : clips) {
        const float stride = weight * (glm::length(clip->RootAt(1).Offset) + StandingStride);
        travel += stride;
        speed += stride / clip->Length;
    }
    return travel > 0 ? speed / travel : 1;
}

}
