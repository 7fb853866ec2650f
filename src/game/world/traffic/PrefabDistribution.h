#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/Game.h"

namespace Game {

/// Templates with the odds of each being picked.
class PrefabDistribution {
public:
    struct Chance {
        Template Prefab;
        float Percent = 0;  ///< Any weight until it is normalised.
    };

    using Distances = std::vector<std::pair<const PrefabDistribution*, float>>;

    std::vector<Chance> Chances;

    /// Scales the weights to percentages with two decimals.
    PrefabDistribution& Normalize();
    /// Templates keep the order in which they first appear.
    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution> distributions);
    /// Each counts in inverse proportion to its distance.
    static PrefabDistribution AverageDistanceDistribution(const Distances& distributionToDistance);

    /// None when there are no chances.
    Template GetRandomPrefab() const;
    std::string GetStatusForLog() const;

private:
    float Total() const;
};

/// Marks a place with the kinds of people who walk there.
class CivilianWeightObject : public Component {
public:
    PrefabDistribution Distribution;
};

}
