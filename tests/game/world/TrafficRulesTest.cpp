/*
 * Checks where traffic lanes run, how a car picks its next stretch of road, and how mixes of
 * prefabs are normalised, blended and drawn from. Lanes builds small road networks out of points
 * joined both ways and asks TrafficManager for lane ends and routes. Mixes compares percentages
 * worked out by hand with those of PrefabDistribution.
 */
#include <deque>
#include <set>

#include "game/world/traffic/TrafficManager.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Lanes : public WorldTest {
protected:
    RoadPoint& PointAt(Vec3 position, int lanes = 1) {
        RoadPoint& point = points.emplace_back();
        point.Point = position;
        point.LineCount = lanes;
        return point;
    }

    // The spacer is stored on the link from a to b alone, yet the lanes of both directions have to
    // keep clear of it.
    static void Join(RoadPoint& a, RoadPoint& b, float spacerThere = 0) {
        a.RoadLinks.push_back({&b, spacerThere});
        b.RoadLinks.push_back({&a, 0});
    }

    std::pair<Vec3, Vec3> RoadLane(const RoadPoint& from, const RoadPoint& to, int line) const {
        std::pair<Vec3, Vec3> lane;
        traffic.CalcTargetPoint(&from, &to, line, lane.first, lane.second);
        return lane;
    }

    TrafficManager traffic;
    // Road links and the tests hold pointers and references to these points, so the container must
    // not move its elements as it grows. A deque keeps them in place; a vector would not.
    std::deque<RoadPoint> points;
};

TEST_F(Lanes, KeepRightOfTheSpacerWidenInBendsAndStopShortOfCrossings) {
    RoadPoint &start = PointAt({0, 0, 0}), &bend = PointAt({0, 0, 10}), &crossing = PointAt({30, 0, 10}, 2);
    Join(start, bend);
    Join(bend, crossing, 2);
    Join(crossing, PointAt({30, 0, 40}));
    Join(crossing, PointAt({60, 0, 10}));

    EXPECT_THAT(RoadLane(start, bend, 2).first, IsNear({4.5f, 0.5f, 0}));
    EXPECT_THAT(RoadLane(start, bend, 1).second, IsNear({1.5f, 0.5f, 8.5f}));
    // Half of the spacer of 2 is added to the 1.5, which gives 2.5 to the right. The lane ends at
    // x 18, 12 short of the crossing, and the opposite lane starts there too.
    EXPECT_THAT(RoadLane(bend, crossing, 1).second, IsNear({18, 0.5f, 7.5f}));
    EXPECT_THAT(RoadLane(crossing, bend, 1).first, IsNear({18, 0.5f, 12.5f}));

    Vec3 from, to;
    traffic.CalcTargetSidewalkPoint(&bend, &crossing, 1, from, to);
    EXPECT_THAT(to, IsNear({29.4f, 0, 8.85f}));
}

TEST_F(Lanes, ARouteKeepsItsLaneOnAPlainRoadAndTurnsBackOnlyAtADeadEnd) {
    RoadPoint &wide = PointAt({0, 0, 0}, 3), &middle = PointAt({0, 0, 10}, 3), &narrow = PointAt({0, 0, 20}, 2);
    Join(wide, middle);
    Join(middle, narrow);

    std::set<int> lanesOnTheWayBack;
    for (int trip = 0; trip < 40; ++trip) {
        const RoadPoint *from = &wide, *to = &middle;
        int line = 1 + trip % 3;
        traffic.GetNextRoute(from, to, line);
        EXPECT_EQ(to, &narrow);
        // The road narrows to two lanes, so a car from lane 3 moves to lane 2 and the others stay
        // where they are.
        EXPECT_EQ(line, std::min(1 + trip % 3, 2));
        traffic.GetNextRoute(from, to, line);
        EXPECT_EQ(to, &middle);
        // At most lane 2 arrives at the dead end, so a 3 on the way back shows that the lane is
        // chosen anew. With an even choice, forty trips would practically always show all three.
        lanesOnTheWayBack.insert(line);
    }
    EXPECT_THAT(lanesOnTheWayBack, ElementsAre(1, 2, 3));
}

class Mixes : public WorldTest {
protected:
    static std::vector<float> Percentages(const PrefabDistribution& mix) {
        std::vector<float> percentages;
        for (const PrefabDistribution::Chance& chance : mix.Chances) percentages.push_back(chance.Percent);
        return percentages;
    }

    Template a{"A", [](SceneObject&) {}}, b{"B", [](SceneObject&) {}}, c{"C", [](SceneObject&) {}};
};

TEST_F(Mixes, BlendByTemplateAndByNearness) {
    EXPECT_THAT(Percentages(PrefabDistribution{{{a, 1}, {b, 2}}}.Normalize()), ElementsAre(33.33f, 66.67f));

    const PrefabDistribution near{{{a, 50}, {b, 50}}}, far{{{c, 0.3f}, {a, 99.7f}}};
    // The shares of a are 50 and 99.7, which average to 74.85. A template that one mix lacks
    // counts there as 0, so b gets 25 and c gets 0.15.
    EXPECT_THAT(Percentages(PrefabDistribution::AverageDistribution(std::array{near, far})),
                ElementsAre(74.85f, 25, 0.15f));
    // The nearer mix weighs more: distances 1 and 3 give weights of 3/4 and 1/4. That makes 62.425
    // for a, 37.5 for b and 0.075 for c. The tiny share of c is dropped to 0 and the rest is
    // scaled up to 100 again, so a becomes 62.47.
    EXPECT_THAT(Percentages(PrefabDistribution::AverageDistanceDistribution({{&near, 1}, {&far, 3}})),
                ElementsAre(FloatNear(62.47f, 0.011f), FloatNear(37.53f, 0.011f), 0));
}

TEST_F(Mixes, PickInProportionAndNeverWhatHasNoShare) {
    const PrefabDistribution mix{{{a, 1}, {b, 0}, {c, 3}}};
    std::unordered_map<Template, int> picks;
    for (int i = 0; i < 2000; ++i) ++picks[mix.GetRandomPrefab()];
    // A quarter of 2000 draws is 500, and the margin of 70 is more than three standard deviations,
    // so a chance failure is rare.
    EXPECT_NEAR(picks[a], 500, 70);
    EXPECT_EQ(picks[b], 0);
    EXPECT_FALSE(PrefabDistribution().GetRandomPrefab());
}

}
}
