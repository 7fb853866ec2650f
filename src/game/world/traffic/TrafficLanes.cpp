/*
 * Computes where a lane starts and ends on the link between two points, and picks the point to go
 * to next. Road and sidewalk lanes share one calculation and differ in width, in the gap left at
 * crossings and in height. Choosing a route overwrites the caller's points and lane number, so the
 * lane's ends must be calculated again afterwards.
 */
#include <algorithm>

#include "game/world/sectors/SectorManager.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

/// Points to the left of the way towards `normalPoint`; at a plain road point it halves the bend there.
/// `turnRadius` is the factor by which lanes widen in that bend.
Vec3 LineNormal(const RoadPoint& normalPoint, const RoadPoint& oppositePoint, float& turnRadius) {
    const Vec3 in = Normalized(normalPoint.Point - oppositePoint.Point);
    turnRadius = 1;
    // A dead end or a junction has no single way onward, so the normal is square to this link.
    if (normalPoint.RoadLinks.size() != 2) return Cross(in, Axis::Up);

    const RoadPoint& other = *normalPoint.RoadLinks[normalPoint.RoadLinks[0].Link == &oppositePoint].Link;
    const Vec3 out = Normalized(other.Point - normalPoint.Point);
    // Up to a 60 degree bend the factor stays 1; a right angle gives about 1.41.
    turnRadius = std::max(Length(in - out), 1.f);
    // Seen from the next link this yields the same line reversed, so with equal spacers a lane's
    // end meets the start of its continuation.
    return Cross(Normalized(in + out), Axis::Up);
}

Vec3 CrossRoadShift(const RoadPoint& atPoint, Vec3 lineDirection, float shiftValue) {
    return atPoint.IsCrossing() ? lineDirection * shiftValue * static_cast<float>(atPoint.LineCount) : Vec3{};
}

float CalculateSpacerLineWidth(const RoadPoint& firsPoint, const RoadPoint& secondPoint) {
    const RoadLink *there = firsPoint.LinkTo(secondPoint), *back = secondPoint.LinkTo(firsPoint);
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) / 2;
    return there ? there->SpacerLineWidth : back ? back->SpacerLineWidth : 0;
}

/// `pullBack` is per lane of a crossing.
void CalcLane(const RoadPoint& from, const RoadPoint& to, int line, float width, float pullBack, Vec3& start,
              Vec3& end) {
    const Vec3 direction = Normalized(to.Point - from.Point);
    const float spacer = CalculateSpacerLineWidth(from, to);
    const auto sideways = [&](const RoadPoint& at, const RoadPoint& opposite) {
        float turnRadius;
        const Vec3 normal = LineNormal(at, opposite, turnRadius);
        // Half a lane is taken off to reach the lane's middle: at width 3, lanes 1 and 2 run 1.5
        // and 4.5 beyond the spacer.
        return normal * spacer + normal * width * (line - 0.5f) * turnRadius;
    };
    // Seen from `to`, the left at `from` is the traveller's right, hence plus here and minus at
    // the end.
    start = from.Point + CrossRoadShift(from, direction, pullBack) + sideways(from, to);
    end = to.Point - CrossRoadShift(to, direction, pullBack) - sideways(to, from);
}

}

void TrafficManager::CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                     Vec3& endLine) const {
    CalcLane(*from, *to, line, RoadLineSize, 2 * RoadLineSize, startLine, endLine);
    startLine.y += LinePointUpShift;
    endLine.y += LinePointUpShift;
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                             Vec3& endLine) const {
    CalcLane(*from, *to, line, SideWalkLineSize, SideWalkLineSize, startLine, endLine);
}

void TrafficManager::GetNextRoute(const RoadPoint*& from, const RoadPoint*& to, int& line) const {
    const std::vector<RoadLink>& links = to->RoadLinks;
    const int count = static_cast<int>(links.size()), choice = Random::Range(0, count);
    // `to` needs at least one link, as at() throws otherwise.
    const RoadPoint* next = links.at(choice).Link;
    // With a single link the index wraps to that same link, and the route turns back.
    if (next == from) next = links[(choice + 1) % count].Link;
    from = std::exchange(to, next);

    // `from` is now the point just reached and `to` the next one. On a plain stretch that does not
    // widen the lane is kept, lowered if need be: lane 3 becomes 2 where `to` has two.
    const bool choosesAfresh = from->LineCount < to->LineCount || count != 2;
    line = choosesAfresh ? Random::Range(1, to->LineCount + 1) : std::min(line, to->LineCount);
}

const RoadPoint* TrafficManager::BestDestinationPoint(const RoadPoint* point) {
    const std::vector<RoadLink>& links = point->RoadLinks;
    if (links.empty()) return nullptr;
    return (links.size() == 1 ? links.front() : Random::Pick(links)).Link;
}

const RoadPoint* TrafficManager::FindClosestPedestrianPoint(Vec3 pos) const {
    const auto sector = sectorToSidewalkPoints.find(SectorManager::Instance()->GetSector(pos));
    if (sector == sectorToSidewalkPoints.end()) return nullptr;
    // The minimum needs a non-empty list, so a sector may be in the map only with points.
    return std::ranges::min(sector->second, {}, [&](const RoadPoint* point) { return Distance(point->Point, pos); });
}

}
