/*
 * Derives the city's roads, junctions, districts and loops from one table of blocks on a grid of
 * 100. Blocks feeds Roads and Roads feeds Junctions; each is built on first use and kept, so a
 * builder must not call the function it fills. Grid coordinates are whole multiples of 50, which
 * floats hold exactly, and so positions can be compared with plain equality. The shoreline and the
 * wharf circuit are given by hand.
 */
#include "content/city/CityLayout.h"

#include <algorithm>

namespace Content::City {
namespace {

/// The ring road runs this far from the middle of the island, except where it turns in round the park.
constexpr float Ring = 250;
constexpr float ParkEdge = -50;
constexpr float BoulevardX = 50;

/// Columns and rows count from the south-west.
CityBlock BlockAt(int column, int row, BlockUse use, District district, int columns = 1) {
    // Column 2, row 2 runs from (-50, -50) to (50, 50), so the grid is centred on the origin.
    const Vec2 corner = Vec2(column, row) * RoadLength - Ring;
    return {{corner, corner + Vec2(columns, 1) * RoadLength}, use, district};
}

RoadKind KindOf(Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2.f;
    // East-west roads have their middles at x = -200, -100, 0, 100 or 200, so this matches only
    // the north-south roads along the boulevard.
    if (middle.x == BoulevardX) return RoadKind::Boulevard;
    const bool onRing = std::abs(middle.x) == Ring || std::abs(middle.y) == Ring;
    const bool besidePark = middle.y == ParkEdge || (middle.x == ParkEdge && middle.y < ParkEdge);
    return onRing || besidePark ? RoadKind::Avenue : RoadKind::Street;
}

std::vector<Road> RoadsRoundBlocks() {
    std::vector<Road> roads;
    const auto add = [&](Vec2 from, Vec2 to) {
        const auto isSame = [&](const Road& road) { return road.From == from && road.To == to; };
        // Neighbouring blocks both offer the road between them. Both give it running east or
        // north, so comparing the ends in order finds the duplicate.
        if (std::ranges::none_of(roads, isSame)) roads.push_back({from, to, KindOf(from, to)});
    };
    for (const CityBlock& block : Blocks()) {
        const auto [min, max] = block.Area;
        for (float x = min.x; x < max.x; x += RoadLength) {
            for (float z : {min.y, max.y}) add({x, z}, {x + RoadLength, z});
        }
        // These sides are added whole, which needs blocks one row high, as BlockAt makes them.
        for (float x : {min.x, max.x}) add({x, min.y}, {x, max.y});
    }
    return roads;
}

std::vector<Junction> JunctionsOfRoads() {
    std::vector<Junction> junctions;
    for (const Road& road : Roads()) {
        for (const Road& arm : {road, road.Reversed()}) {
            const auto known = std::ranges::find(junctions, arm.From, &Junction::Position);
            (known != junctions.end() ? *known : junctions.emplace_back(arm.From)).Arms.push_back(arm);
        }
    }
    return junctions;
}

}

int Junction::Lanes() const {
    return std::ranges::max(Arms, {}, &Road::Lanes).Lanes();
}

const std::vector<CityBlock>& Blocks() {
    using enum BlockUse;
    using enum District;
    // Columns 0 and 1 of rows 0 and 1 are left out. That is the park, so no roads run through it.
    static const std::vector<CityBlock> blocks{
        BlockAt(0, 4, Houses, Gardens, 2), BlockAt(2, 4, Flats, Downtown),    BlockAt(3, 4, Towers, Downtown),
        BlockAt(4, 4, Towers, Downtown),   BlockAt(0, 3, Houses, Gardens, 2), BlockAt(2, 3, Shops, OldTown),
        BlockAt(3, 3, Towers, Downtown),   BlockAt(4, 3, Towers, Downtown),   BlockAt(0, 2, Houses, Gardens),
        BlockAt(1, 2, Shops, OldTown),     BlockAt(2, 2, Square, OldTown),    BlockAt(3, 2, Hospital, Downtown),
        BlockAt(4, 2, Towers, Downtown),   BlockAt(2, 1, Garage, OldTown),    BlockAt(3, 1, Police, OldTown),
        BlockAt(4, 1, Arena, Docks),       BlockAt(2, 0, Shops, OldTown),     BlockAt(3, 0, Warehouses, Docks, 2),
    };
    return blocks;
}

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = RoadsRoundBlocks();
    return roads;
}

const std::vector<Junction>& Junctions() {
    static const std::vector<Junction> junctions = JunctionsOfRoads();
    return junctions;
}

const Junction& JunctionAt(Vec2 position) {
    // The position must be exact; a point in the park such as (-150, -150) is no junction.
    const auto junction = std::ranges::find(Junctions(), position, &Junction::Position);
    if (junction == Junctions().end()) Fail("No roads meet there");
    return *junction;
}

const std::vector<ShorePoint>& Shore() {
    static const std::vector<ShorePoint> shore{
        // The old harbour, the docks and the promenade.
        {{-62, -276}},
        {{70, -276}},
        {{70, -325}},
        {{325, -325}},
        {{325, -62}},
        {{276, -62}},
        {{276, 244}},
        {{267, 267}},
        {{244, 276}},
        {{-150, 276}},
        // The narrow strand behind the gardens.
        {{-170, 277}, 4},
        {{-215, 282}, 10},
        {{-262, 284}, 13},
        {{-292, 272}, 14},
        {{-304, 240}, 12},
        {{-303, 150}, 9},
        {{-306, 60}, 12},
        {{-302, -30}, 14},
        // The beach.
        {{-294, -72}, 22},
        {{-280, -112}, 30},
        {{-262, -150}, 33},
        {{-238, -186}, 34},
        {{-210, -216}, 34},
        {{-178, -241}, 33},
        {{-144, -260}, 30},
        {{-110, -272}, 24},
        {{-82, -276}, 12},
    };
    return shore;
}

Outline RingRoad() {
    return {{ParkEdge, -Ring}, {ParkEdge, ParkEdge}, {-Ring, ParkEdge}, {-Ring, Ring}, {Ring, Ring}, {Ring, -Ring}};
}

Outline WharfCircuit() {
    return {{80, -303}, {176, -303}, {176, -269}, {80, -269}};
}

std::vector<Outline> RoadLoops() {
    std::vector<Outline> loops;
    for (const CityBlock& block : Blocks()) loops.push_back(RimOf(block.Area));
    // Block rims run anticlockwise and this one clockwise, so its left is the outer side of the
    // road.
    loops.push_back(RingRoad());
    return loops;
}

Outline Alongside(const Outline& loop, float offset, int cornerSteps) {
    Outline line;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 in = Normalized(loop[i] - loop[(i + loop.size() - 1) % loop.size()]);
        const Vec2 out = Normalized(loop[(i + 1) % loop.size()] - loop[i]);
        const float leftwards = Sign(Dot(LeftOf(in), out));
        const Vec2 pivot = loop[i] + (out - in) * CornerSetback;
        // On a left turn the line is on the inner side: an offset of 7 gives a radius of 6, and on
        // a right turn 20. The offset must stay below 13, or the inner curve would turn inside
        // out.
        const float radius = CornerSetback - leftwards * offset;
        for (int step = 0; step <= cornerSteps; ++step) {
            // The steps sweep a quarter circle, so corners must be right angles and cornerSteps at
            // least 1; 4 steps give 5 points.
            const Vec2 turn = Outlines::OnCircle(90.f * step / cornerSteps, radius);
            line.push_back(pivot - out * turn.x + in * turn.y);
        }
    }
    return line;
}

District DistrictAt(Vec3 position) {
    const Vec2 point = OnPlan(position);
    // The park has no block, so it must be settled first; the beach beyond it counts as park too.
    if (point.x < ParkEdge && point.y < ParkEdge) return District::Park;
    const auto gap = [&](const CityBlock& block) {
        // The gap is 0 inside a block. A point off the grid takes the nearest block's district:
        // (200, -300) is 50 from the warehouses, so it is in the docks.
        return Distance(point, glm::clamp(point, block.Area.Min, block.Area.Max));
    };
    return std::ranges::min(Blocks(), {}, gap).Within;
}

std::vector<std::vector<Vec3>> RaceLoops() {
    const Outline roundDowntown = RimOf({{BoulevardX, ParkEdge}, {Ring, Ring}});
    std::vector<std::vector<Vec3>> loops;
    for (const Outline& corners : {RingRoad(), roundDowntown}) {
        std::vector<Vec3>& loop = loops.emplace_back();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 next = corners[(i + 1) % corners.size()];
            // The end of each side is left out because the next side starts there. Sides are whole
            // multiples of RoadLength, so the points fall on junctions: the ring road's 2000 gives
            // 20.
            for (Vec2 at = corners[i]; at != next; at = MoveTowards(at, next, RoadLength)) loop.push_back(AtHeight(at));
        }
    }
    return loops;
}

}
