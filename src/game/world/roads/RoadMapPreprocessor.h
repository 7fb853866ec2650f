#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/world/roads/Node.h"
#include "game/world/roads/RoadPoint.h"

namespace Game {

/// Bakes laid-out nodes into the road-map text that the traffic reads.
class RoadMapPreprocessor {
public:
    using Nodes = std::vector<Ref<Node>>;

    /// Gives every link a partner that leads back, and removes links to nothing and to the node itself.
    static void CureNodes(const Nodes& nodes);

    /// Links longer than the traffic allows are split evenly. Throws for nodes that were not cured.
    std::string PrebuildRoadPoints(const std::optional<Nodes>& nodes);

private:
    RoadPoint* NodeBypass(const Ref<Node>& node);
    void RoadPointDistanceBypass(RoadPoint& point);
    void Split(RoadPoint& from, RoadLink& link);

    std::deque<RoadPoint> points;
    std::unordered_map<Ref<Node>, RoadPoint*> nodeToPoints;
    std::unordered_set<const RoadPoint*> usedRPs;
};

}
