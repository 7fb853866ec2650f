/*
 * Describes road points and their links to the archive by member name, and finds the link from one
 * point to another.
 */
#include "game/world/roads/RoadPoint.h"

#include <algorithm>

#include "game/core/codec/Archive.h"

namespace Game {

void RoadLink::Describe(Archive& archive) {
    archive.Member("Link", Link);
    archive.Member("SpacerLineWidth", SpacerLineWidth);
}

const RoadLink* RoadPoint::LinkTo(const RoadPoint& toNode) const {
    const auto link = std::ranges::find(RoadLinks, &toNode, &RoadLink::Link);
    return link != RoadLinks.end() ? &*link : nullptr;
}

// A result of 0 means either a link without a gap or no link at all; LinkTo tells the two apart.
float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint& toNode) const {
    const RoadLink* link = LinkTo(toNode);
    return link ? link->SpacerLineWidth : 0;
}

void RoadPoint::Describe(Archive& archive) {
    archive.Member("Point", Point);
    archive.Member("RoadLinks", RoadLinks);
    archive.Member("LineCount", LineCount);
    archive.Member("SpeedLimit", SpeedLimit);
}

}
