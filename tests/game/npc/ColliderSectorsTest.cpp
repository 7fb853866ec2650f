/*
 * Checks how colliders around a point are turned into blocked sectors of headings, and how those
 * are merged and inverted into the free ones. Headings are in degrees on the ground plane, with 0
 * along +x and -90 along -z. A sector runs from its left border up to its right one and may cross
 * the half turn, where 180 and -180 are the same heading. Most tests build sectors straight from
 * angles, and the others use real boxes in the physics world.
 */
#include "engine/physics/Physics.h"
#include "game/npc/ai/ColliderUtility.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using Sectors = ColliderUtility;

// The borders carry no collider, since these tests depend on the angles alone.
Sectors::Border Sector(float left, float right) {
    return std::make_shared<Sectors::BorderInfo>(Sectors::BorderInfo{{nullptr, {}, left}, {nullptr, {}, right}});
}

struct ColliderSectorsTest : WorldTest {
    Collider& Box(Vec3 position, Vec3 size, Vec3 centre = {}, float yaw = 0) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPositionAndRotation(position, Euler(0, yaw, 0));
        Collider& box = object.Add<BoxCollider>(size, centre);
        // Lets time pass so that physics has taken up the pose of the box before its bounds are
        // read.
        RunFor(0.02s);
        return box;
    }
};

TEST_F(ColliderSectorsTest, ABoxCoversTheHeadingsOfItsBoundsWhereverItsTransformLies) {
    // The collider sits 6 m ahead of its own object, and turned: what blocks is where the box is.
    const Collider& offset = Box({10, 0, 0}, {2, 2, 2}, {0, 0, 6}, 30);
    const Sectors::Border sector = Sectors::GetBorderInfo(offset, {});
    const float towardBox = Sectors::HeadingAngle(offset.WorldBounds().Center());
    EXPECT_TRUE(sector->SectorContains(towardBox));
    // 0 is the heading of the object's own position at (10, 0, 0), which would lie inside if the
    // offset of the collider were ignored.
    EXPECT_FALSE(sector->SectorContains(0));
    EXPECT_LT(sector->Left.AngleNorm, towardBox);
    EXPECT_GT(sector->Right.AngleNorm, towardBox);
    EXPECT_EQ(sector->Left.BaseCollider, &offset);
}

TEST_F(ColliderSectorsTest, HeadingsAtHalfATurnAreTestedAsHalfATurn) {
    // The borders themselves lie outside, as 10 does for -10 to 10. A left border larger than the
    // right one means that the sector crosses the half turn, so 170 to -170 covers 20 degrees and
    // not 340.
    const struct {
        float Left, Right, Angle;
        bool Inside;
    } cases[] = {
        {-10, 10, -180, false}, {-10, 10, 180, false}, {170, -170, -180, true}, {170, -170, 180, true},
        {-10, 10, 10, false},   {-10, 10, 0, true},    {170, -170, 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Left << " to " << each.Right << " at " << each.Angle);
        EXPECT_EQ(Sector(each.Left, each.Right)->SectorContains(each.Angle), each.Inside);
        // The same question is put to the manager, which takes bare angles and must agree with the
        // sector.
        EXPECT_EQ(Sectors::BorderInfoMeneger::Instance().SectorContains(each.Left, each.Right, each.Angle),
                  each.Inside);
    }
    EXPECT_EQ(Sectors::HeadingAngle({-1, 0, 0}), 180);
    EXPECT_EQ(Sectors::HeadingAngle({0, 0, -1}), -90);
}

TEST_F(ColliderSectorsTest, FreeSectorsAreTheRestOfTheCircle) {
    const Sectors::Borders twoApart{Sector(10, 30), Sector(100, 120)};
    // The free parts are 30 to 100 and 120 round to 10. The heading -150 equals 210 and lies in
    // the second.
    const Sectors::Borders free = Sectors::Inverse(twoApart);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_TRUE(Sectors::Contains(free, 60));
    EXPECT_TRUE(Sectors::Contains(free, -150));
    EXPECT_FALSE(Sectors::Contains(free, 20));
    EXPECT_FALSE(Sectors::Contains(free, 110));

    Sectors::Borders merged{Sector(10, 30), Sector(20, 60), Sector(25, 28)};
    // 10 to 30 and 20 to 60 overlap and become 10 to 60, which already holds 25 to 28. One blocked
    // sector leaves one free one.
    Sectors::BorderInfoMeneger::Instance().SortBorderInfos(merged);
    EXPECT_TRUE(Sectors::Contains(merged, 50));
    EXPECT_EQ(Sectors::Inverse(merged).size(), 1u);

    // The last one bridges the first two, which then merge into one another.
    Sectors::Borders bridged{Sector(10, 30), Sector(50, 70), Sector(25, 55)};
    Sectors::BorderInfoMeneger::Instance().SortBorderInfos(bridged);
    ASSERT_EQ(bridged.size(), 1u);
    EXPECT_EQ(bridged.front()->Left.AngleNorm, 10);
    EXPECT_EQ(bridged.front()->Right.AngleNorm, 70);

    // The second sector crosses the half turn. The two overlap from 80 to 90 and from -90 to -80,
    // so no gap is left.
    const Sectors::Borders everyWay{Sector(-90, 90), Sector(80, -80)};
    EXPECT_TRUE(Sectors::Inverse(everyWay).empty());
    EXPECT_FALSE(Sectors::Contains({}, 0));
}

TEST_F(ColliderSectorsTest, TheWidestColliderCountsButTriggersDoNot) {
    Collider& body = Box({}, {2, 1, 2});
    // The child is 8 m wide and would give a radius of about 5.7 if triggers counted.
    body.Object().AddChild("Wide").Add<BoxCollider>(Vec3{8, 1, 8}).SetTrigger(true);
    RunFor(0.02s);
    // Half of 2 by 2 on the ground gives the square root of 1 + 1. The height is left out; with it
    // the result would be 1.5.
    EXPECT_NEAR(Sectors::GetMaxColliderRadius(body), std::sqrt(2.0f), 1e-3f);
}

}
}
