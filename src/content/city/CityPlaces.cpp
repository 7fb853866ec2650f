/*
 * Answers questions about places by reading the finished city model, so the first call may have to
 * build the city. Nothing is stored here: the filtering and sorting functions work on copies of
 * the model's lists.
 */
#include "content/city/CityPlaces.h"

#include <algorithm>

#include "content/city/CityModel.h"

namespace Content::City {

Spot At(Landmark landmark) {
    return Model().Whole.Landmarks.at(landmark);
}

TexturePtr MapPicture() {
    return Model().Map;
}

// The mean of the district's sidewalk spots could fall inside a building, so the spot nearest to
// it is returned instead. The district must have at least one such spot.
Vec3 CentreOf(District district) {
    Vec3 sum{};
    const std::vector<Spot> roadside = Spots(SpotKind::Sidewalk, district);
    for (const Spot& spot : roadside) sum += spot.Position;
    const Vec3 middle = sum / static_cast<float>(roadside.size());
    return std::ranges::min(roadside, {}, [&](const Spot& spot) { return Distance(spot.Position, middle); }).Position;
}

const std::vector<Spot>& Spots(SpotKind kind) {
    return Model().Whole.Spots.at(kind);
}

std::vector<Spot> Spots(SpotKind kind, District district) {
    std::vector<Spot> spots = Spots(kind);
    std::erase_if(spots, [&](const Spot& spot) { return DistrictAt(spot.Position) != district; });
    return spots;
}

std::vector<Spot> Nearest(SpotKind kind, Vec3 position, int count) {
    std::vector<Spot> spots = Spots(kind);
    std::ranges::stable_sort(spots, {}, [&](const Spot& spot) { return Distance(spot.Position, position); });
    // Asking for more than there are gives them all.
    spots.resize(std::min<size_t>(count, spots.size()));
    return spots;
}

std::vector<Spot> Spread(std::vector<Spot> spots, int count, int seed) {
    if (count > std::ssize(spots)) Fail("There are not that many spots to choose from");
    std::vector<Spot> chosen;
    const auto gapToChosen = [&](const Spot& spot) {
        float gap = Infinity;
        for (const Spot& other : chosen) gap = std::min(gap, Distance(spot.Position, other.Position));
        return gap;
    };
    while (std::ssize(chosen) < count) {
        // Only the first pick is random; each later one is the spot whose nearest chosen neighbour
        // is farthest away. With spots at 0, 4 and 10 on a line and 4 picked first, 10 follows
        // with a gap of 6.
        const auto next = chosen.empty() ? spots.begin() + RandomSource(seed).Range(0, static_cast<int>(spots.size()))
                                         : std::ranges::max_element(spots, {}, gapToChosen);
        chosen.push_back(*next);
        spots.erase(next);
    }
    return chosen;
}

}
