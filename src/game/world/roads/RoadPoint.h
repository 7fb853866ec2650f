#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/codec/StoredTypes.h"

namespace Game {

class RoadPoint;

struct RoadLink {
    static constexpr std::string_view StoredType = "Game.Traffic.RoadLink";
    static constexpr bool TakesId = true;

    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0;  ///< The gap between the graph's line and the first lane.

    void Describe(Archive& archive);
};

/// A point of the baked road or sidewalk graph. Every link has a partner that leads back.
class RoadPoint : public StoredObject {
public:
    static constexpr std::string_view StoredType = "Game.Traffic.RoadPoint";
    static constexpr float NoSpeedLimit = std::numeric_limits<float>::max();

    Engine::Vec3 Point{};
    std::vector<RoadLink> RoadLinks;
    int LineCount = 0;                ///< Lanes each way.
    float SpeedLimit = NoSpeedLimit;  ///< km/h.

    bool IsCrossing() const { return RoadLinks.size() > 2; }
    /// The first link to that point; null when there is none.
    const RoadLink* LinkTo(const RoadPoint& toNode) const;
    float GetSpaceLineWidthToNode(const RoadPoint& toNode) const;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;
};

}
