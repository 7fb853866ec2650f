/*
 * Turns linked nodes into road points and serialises them as JSON. CureNodes has to run first,
 * since the later steps can throw when a link has no partner. PrebuildRoadPoints walks the graph
 * depth first, making one point per linked node, and then splits over-long links by inserting
 * extra points. The points live in a deque, whose elements stay put as it grows at the end, so raw
 * pointers to them hold until the next run clears it.
 */
#include "game/world/roads/RoadMapPreprocessor.h"

#include <algorithm>

#include "game/core/codec/OrvanSerializier.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {

void RoadMapPreprocessor::CureNodes(const Nodes& nodes) {
    for (const Ref<Node>& node : nodes) {
        // Empty links must go first because the loop below dereferences each one. A partner that
        // already exists keeps its own spacer width.
        std::erase_if(node->NodeLinks, [&](const NodeLink& link) { return !link.Link || link.Link == node; });
        for (const NodeLink& link : node->NodeLinks) {
            std::vector<NodeLink>& linksBack = link.Link->NodeLinks;
            if (!NodeHelper::FindLink(linksBack, node)) linksBack.push_back({node, link.SpacerLineWidth});
        }
    }
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(const std::optional<Nodes>& nodes) {
    if (!nodes) return {};
    nodeToPoints.clear();
    points.clear();
    for (const Ref<Node>& node : *nodes) NodeBypass(node);

    usedRPs.clear();
    // The bound counts only points made from nodes; those that Split appends come after them and
    // are already close enough.
    for (size_t i = 0; i < nodeToPoints.size(); ++i) RoadPointDistanceBypass(points[i]);

    std::vector<RoadPoint*> all;
    for (RoadPoint& point : points) all.push_back(&point);
    return OrvanSerializier::JSONSerialize(all);
}

RoadPoint* RoadMapPreprocessor::NodeBypass(const Ref<Node>& node) {
    if (const auto used = nodeToPoints.find(node); used != nodeToPoints.end()) return used->second;
    if (node->NodeLinks.empty()) return nullptr;

    RoadPoint& point = points.emplace_back();
    point.Point = node->Object().Position();
    point.LineCount = node->LineCount;
    point.SpeedLimit = std::min(node->SpeedLimit, RoadPoint::NoSpeedLimit);
    // Entered before the recursion, because links lead back here and the walk would otherwise
    // never end.
    nodeToPoints[node] = &point;
    for (const Ref<Node>& linked : node->GetLinkedNodesList()) {
        RoadPoint* target = NodeBypass(linked);
        if (!target) Fail(fmt::format("Node '{}' links to a node that has no links", node->Object().Name));
        point.RoadLinks.push_back({target, node->GetSpaceLineWidthToNode(linked)});
    }
    return &point;
}

void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint& point) {
    if (!usedRPs.insert(&point).second) return;
    for (RoadLink& link : point.RoadLinks) {
        if (!usedRPs.contains(link.Link) && Distance(point.Point, link.Link->Point) > TrafficManager::NodesMaxDistance)
            Split(point, link);
    }
}

void RoadMapPreprocessor::Split(RoadPoint& from, RoadLink& link) {
    RoadPoint& to = *link.Link;
    const auto linkBack = std::ranges::find(to.RoadLinks, &from, &RoadLink::Link);
    if (linkBack == to.RoadLinks.end()) Fail("A long road link has no partner that leads back");

    const float distance = Distance(from.Point, to.Point);
    // A link 2.2 times the maximum gets 2 added points, hence three equal stretches of about 0.73
    // of it.
    const int count = ToInt(distance / TrafficManager::NodesMaxDistance);
    const Vec3 step = Normalized(to.Point - from.Point) * (distance / (count + 1));
    const float spacer = (to.GetSpaceLineWidthToNode(from) + from.GetSpaceLineWidthToNode(to)) * 0.5f;

    RoadPoint* previous = &from;
    RoadLink* onward = &link;
    for (int i = 1; i <= count; ++i) {
        RoadPoint& added = points.emplace_back();
        added.Point = from.Point + step * static_cast<float>(i);
        added.LineCount = from.LineCount;
        added.RoadLinks = {{previous, spacer}, {&to, spacer}};
        usedRPs.insert(&added);
        *onward = {&added, spacer};
        previous = &added;
        // The link just made towards the far end is the one that the next added point overwrites.
        onward = &added.RoadLinks.back();
    }
    *linkBack = {previous, spacer};
}

}
