/*
 * Places boxes and water volumes around sensors and checks what they report about water, ground,
 * obstacles and walls. A probe has a kinematic body and a trigger collider, and needs physics time
 * after a move before its readings count, which Carry provides. The obstacle and climbing checks
 * are plain calls that answer at once. Pools are placed by the height of their surface, blocks by
 * their centre.
 */
#include "engine/physics/Physics.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/motor/ClimbingSensors.h"
#include "game/characters/motor/ObstacleHelper.h"
#include "game/characters/sensors/CharacterWaterSensor.h"
#include "game/characters/sensors/SurfaceSensor.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

constexpr int WaterLayer = 4;

class SensorsTest : public WorldTest {
protected:
    /// The layer table outlives a world, so a test before this one may have set the game's own.
    SensorsTest() {
        NameLayer(WaterLayer, "Water");
        Physics::SetLayersMet(WaterLayer, LayerMask::All());
    }

    static SceneObject& Block(Vec3 center, Vec3 size, bool trigger = false) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetPosition(center);
        block.Add<BoxCollider>(size).SetTrigger(trigger);
        return block;
    }

    /// Ten metres across and five deep.
    static void Pool(float x, float surface) {
        SceneObject& pool = SceneObject::Create("Pool");
        pool.SetPosition({x, surface, 0});
        pool.SetLayer(WaterLayer);
        // Centred 2.5 below the object, the box of height 5 has its top exactly at surface.
        pool.Add<BoxCollider>(Vec3{10, 5, 10}, Vec3{0, -2.5f, 0}).SetTrigger(true);
    }

    template <class Sensor>
    static Sensor& Probe(Vec3 position) {
        SceneObject& probe = SceneObject::Create("Probe");
        probe.SetPosition(position);
        probe.Add<RigidBody>().SetKinematic(true);
        probe.Add<SphereCollider>(0.1f).SetTrigger(true);
        return probe.Add<Sensor>();
    }

    void Carry(Component& sensor, Vec3 position) {
        sensor.Object().SetPosition(position);
        RunFor(0.1s);
    }
};

TEST_F(SensorsTest, WaterIsLeftOnlyWithTheLastOfTwoOverlappingVolumes) {
    Pool(0, 1);
    Pool(8, 2);
    auto& sensor = Probe<WaterSensor>({});
    for (const float x : {0.f, 4.f, 8.f}) {
        // The pools span -5 to 5 and 3 to 13, so 4 is in both, and the step to 8 leaves the first
        // while still in the second.
        Carry(sensor, {x, 0, 0});
        EXPECT_TRUE(sensor.InWater()) << x;
    }
    Carry(sensor, {30, 0, 0});
    EXPECT_FALSE(sensor.InWater());
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), 2);
}

TEST_F(SensorsTest, ASensorSwitchedOffInWaterKeepsTheHeightButNotTheWetness) {
    Pool(0, 1);
    auto& sensor = Probe<WaterSensor>({});
    for (const bool wakesInWater : {true, false}) {
        Carry(sensor, {});
        sensor.Object().SetActive(false);
        EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), 1);
        // Moved while switched off, the sensor cannot notice leaving the water; on waking at 30 it
        // has to be dry whatever it reported before.
        sensor.Object().SetPosition({wakesInWater ? 0 : 30, 0, 0});
        sensor.Object().SetActive(true);
        RunFor(0.1s);
        EXPECT_EQ(sensor.InWater(), wakesInWater);
    }
}

TEST_F(SensorsTest, TheRayReportsTheHighestGroundAndWaterBelow) {
    Block({0, 1, 0}, {4, 1, 4});
    Block({0, 1.9f, 0}, {4, 0.2f, 4});
    Pool(0, 3);
    auto& sensor = Probe<SurfaceSensor>({0, 4, 0});
    sensor.SurfaceLayerMask = LayerMask::All();
    RunFor(0.1s);
    EXPECT_TRUE(sensor.AboveGround() && sensor.AboveWater() && !sensor.InWater());
    // The block tops are at 1.5 and 2, and the water at 3 must not hide the ground beneath it.
    EXPECT_NEAR(sensor.CurrGroundSurfaceHeight(), 2, 0.01f);
    EXPECT_NEAR(sensor.CurrWaterSurfaceHeight(), 3, 0.01f);

    Carry(sensor, {0, 2.5f, 0});
    EXPECT_TRUE(sensor.InWater() && !sensor.AboveWater());
}

TEST_F(SensorsTest, APersonDrownsFourTimesASecondOnlyWhenOutOfTheirDepth) {
    struct Swimmer : HitEntity {
        int Gulps = 0;
        void Drowning(float, float) override { ++Gulps; }
    };
    Pool(0, 0);
    auto& sensor = Probe<CharacterWaterSensor>({0, -1.5f, 0});
    auto& swimmer = sensor.Object().Add<Swimmer>();
    sensor.Init(swimmer);
    RunFor(1s);
    EXPECT_EQ(swimmer.Gulps, 0);

    // A depth of 1.5 below the surface was still harmless; 1.7 is not, and 2 s at four gulps a
    // second make 8.
    sensor.Object().SetPosition({0, -1.7f, 0});
    RunFor(2s);
    EXPECT_NEAR(swimmer.Gulps, 8, 1);
}

TEST_F(SensorsTest, ObstaclesAreSortedByHeightAndNeedRoomToStand) {
    const auto ahead = [] { return ObstacleHelper::FindObstacle({}, Axis::Forward, 3, 3, LayerMask::All()); };
    // A trigger stands in the way throughout and must not be taken for an obstacle.
    Block({0, 0.5f, 1}, {4, 1.4f, 0.2f}, true);

    using enum ObstacleType;
    for (const auto& [height, type] :
         {std::pair{0.4f, None}, {0.9f, ObstacleLow}, {1.2f, ObstacleMedium}, {2.f, ObstacleHigh}}) {
        SceneObject& wall = Block({0, height / 2, 2.5f}, {4, height, 1});
        EXPECT_EQ(ahead().Type, type) << height;
        // Removed at once, since no frame runs before the next height is tried.
        wall.DestroyNow();
    }

    Block({0, 0.45f, 2.5f}, {4, 0.9f, 1});
    // The point is on top of the wall, 0.25 behind its face at z = 2.
    EXPECT_THAT(ahead().WallPoint, IsNear({0, 0.9f, 2.25f}, 0.01f));
    Block({0, 2.5f, 2.5f}, {4, 0.1f, 1});
    // The slab's underside at 2.45 leaves 1.55 above the wall, too little to stand in, so the low
    // wall no longer counts.
    EXPECT_EQ(ObstacleHelper::GetType({}, {0, 0.9f, 2.25f}), None);
}

TEST_F(SensorsTest, ALostWallCountsForTenMoreChecksAndItsTopIsNoticed) {
    Block({0, 2.5f, 1}, {4, 5, 1});
    SceneObject& climber = SceneObject::Create("Climber");
    auto& sensors = climber.Add<ClimbingSensors>();
    sensors.TopPoint = climber.AddChild("Top", {0, 1.7f, 0});
    sensors.BottomPoint = climber.AddChild("Bottom", {0, 0.5f, 0});
    sensors.playerTransform = climber;
    sensors.HookLayerMask = LayerMask::All();
    EXPECT_TRUE(sensors.CheckWall().HasWall);

    // The top point is now at 5.7, over the wall's edge at 5, while the bottom one at 4.5 still
    // faces it.
    climber.SetPosition({0, 4, 0});
    for (int check = 1; check <= 11; ++check) {
        // Each call uses up one of the ten, so the reading is taken once and kept.
        const auto reading = sensors.CheckWall();
        EXPECT_EQ(reading.HasWall, check <= 10) << check;
        EXPECT_TRUE(reading.ShouldClimbToTop);
    }
}

}
}
