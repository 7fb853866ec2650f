/*
 * Turns weighted lists of templates into percentages, blends several lists into one and draws a
 * template by weight. Blending by distance scales a normalised copy of each mix by its nearness,
 * then passes the copies to the plain blend, which sums the weights per template. The draw
 * measures against the actual sum, so the weights need not add up to 100.
 */
#include "game/world/traffic/PrefabDistribution.h"

#include <algorithm>

namespace Game {
namespace {

/// A blended share below this many percent is dropped.
constexpr float SmallestShare = 0.1f;

}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = Total();
    if (total <= 0) return *this;
    // Weights 1 and 2 become 33.33 and 66.67. Rounding can leave the sum off 100: three equal
    // weights give 99.99.
    for (Chance& chance : Chances) chance.Percent = RoundToInt(100 / total * chance.Percent * 100) / 100.f;
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution> distributions) {
    PrefabDistribution average;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) {
            const auto known = std::ranges::find(average.Chances, chance.Prefab, &Chance::Prefab);
            (known != average.Chances.end() ? *known : average.Chances.emplace_back(chance.Prefab)).Percent +=
                chance.Percent;
        }
    }
    return average.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(const Distances& distributionToDistance) {
    float totalNearness = 0;
    for (const auto& [distribution, distance] : distributionToDistance) totalNearness += 1 / distance;

    std::vector<PrefabDistribution> weighted;
    for (const auto& [distribution, distance] : distributionToDistance) {
        for (Chance& chance : weighted.emplace_back(*distribution).Normalize().Chances) {
            // Mixes at distances 10 and 30 count for 75% and 25%, so a 50% chance in the nearer
            // one becomes 37.5.
            const float share = 1 / distance * (1 / totalNearness * chance.Percent);
            // A dropped template stays listed at 0, and normalising the blend spreads its share
            // over the rest.
            chance.Percent = share < SmallestShare ? 0 : share;
        }
    }
    return AverageDistribution(weighted).Normalize();
}

Template PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) return {};
    const float draw = Random::Range(0.f, Total());
    float passed = 0;
    for (const Chance& chance : Chances) {
        passed += chance.Percent;
        if (draw < passed) return chance.Prefab;
    }
    // Reached when no running sum exceeds the draw, as when the weights are all 0.
    return Chances.back().Prefab;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string status;
    for (const Chance& chance : Chances) status += fmt::format("{0}% - {1}\n", chance.Percent, chance.Prefab.Name());
    return status;
}

float PrefabDistribution::Total() const {
    float total = 0;
    for (const Chance& chance : Chances) total += chance.Percent;
    return total;
}

}
