/*
 * Tests the rules of a race apart from a running race: where the start grids put their slots, how
 * two racers are ranked, and how vehicle controls are blocked and released. Grid slots are
 * computed relative to the start and then turned in place by a separate call, while ranking
 * compares plain Racer values.
 */
#include "game/missions/races/RaceUtils.h"
#include "game/missions/races/Racer.h"
#include "game/missions/races/StartGrid.h"
#include "game/vehicles/motorcycle/MotorcycleController.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct RaceRulesTest : WorldTest {};

TEST_F(RaceRulesTest, GridsLayTheirSlotsBehindTheStartAndTurnWithIt) {
    SceneObject& start = SceneObject::Create("Start");
    EXPECT_THAT(start.Add<OneLineGrid>().CalculateGrid(3), ElementsAre(Vec3{0, 0, 0}, Vec3{0, 0, -7}, Vec3{0, 0, -14}));
    std::vector<Vec3> pairs = start.Add<TwoLinesGrid>().CalculateGrid(6);
    // Slots fill in pairs 4 apart, with 8 between rows: index 5 is the right slot of row 2, at (4,
    // 0, -16).
    EXPECT_THAT(pairs, ElementsAre(Vec3{0, 0, 0}, Vec3{4, 0, 0}, Vec3{0, 0, -8}, Vec3{4, 0, -8}, Vec3{0, 0, -16},
                                   Vec3{4, 0, -16}));
    // The vector is changed in place. A quarter turn about y takes (0, 0, -8) to (-8, 0, 0) and
    // (4, 0, 0) to (0, 0, -4).
    RaceUtils::CalculateGridAdvanced(pairs, Euler(0, 90, 0));
    EXPECT_NEAR(pairs[2].x, -8, 1e-4f);
    EXPECT_NEAR(pairs[1].z, -4, 1e-4f);
}

TEST_F(RaceRulesTest, LapsCountBeforeCheckpointsAndCheckpointsBeforeDistance) {
    const auto racer = [](int lap, int checkpoint, float distance) {
        Racer one(nullptr, "");
        one.lap = lap;
        one.waypointIndex = checkpoint;
        one.distanceToPoint = distance;
        return one;
    };
    struct Case {
        Racer ahead, behind;
    };
    // In each pair the racer behind is no worse in any lower-ranking value, and in the first two
    // it is better there, so a wrong order of comparison fails. A smaller distance to the next
    // point is ahead.
    const Case cases[]{
        {racer(1, 0, 90), racer(0, 9, 1)},
        {racer(0, 3, 90), racer(0, 2, 1)},
        {racer(0, 3, 10), racer(0, 3, 11)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Racer::IsAhead(c.ahead, c.behind));
        EXPECT_FALSE(Racer::IsAhead(c.behind, c.ahead));
    }
    // Equal racers must not be ahead of each other, as a strict ordering for sorting demands.
    EXPECT_FALSE(Racer::IsAhead(racer(0, 3, 10), racer(0, 3, 10)));
}


// A blocked motorcycle also counts as crashed, so that the rider cannot lean or roll off the grid.
TEST_F(RaceRulesTest, BlockingTheControlsHoldsACarAndAMotorcycleAndLetsThemGoAgain) {
    // A missing vehicle is accepted and ignored.
    RaceUtils::BlockVehicleControl(nullptr, true);
    SceneObject& car = SceneObject::Create("Car");
    car.SetActive(false);
    VehicleController& controls = car.Add<VehicleController>();
    MotorcycleController& motorcycle = car.Add<MotorcycleController>();
    // Blocking comes first, so the second pass shows that the release undoes it, including the
    // crashed flag.
    for (const bool block : {true, false}) {
        RaceUtils::BlockVehicleControl(controls, block);
        RaceUtils::BlockVehicleControl(motorcycle, block);
        EXPECT_EQ(controls.IsInitialized, !block);
        EXPECT_EQ(motorcycle.IsInitialized, !block);
        EXPECT_EQ(motorcycle.crashed, block);
    }
}

}
}
