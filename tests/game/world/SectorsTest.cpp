/*
 * Checks which sectors of the world are awake around a moving viewer, and how a prop reacts to
 * hits and returns home with its sector. Travel moves the viewer frame by frame, SectorManager
 * derives the active sectors from that, and StashManager switches the managed prop on and off with
 * them. The grid has ten by ten sectors of 100 units centred on the origin; a step along x changes
 * the number by 1 and a step along z by 10.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/world/sectors/PseudoDynamicObject.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/sectors/StashManager.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sectors : public WorldTest {
protected:
    Sectors() {
        viewer.Tag = "MainCamera";
        viewer.Add<Camera>();
    }

    SectorManager& BeginAt(Vec3 position) {
        // The viewer has to be in place before the grid is created, since the first active block
        // is laid around it.
        viewer.SetPosition(position);
        return SceneObject::Create("Grid").Add<SectorManager>();
    }

    void Travel(Vec3 velocity, float seconds) {
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            // Moves in small steps rather than one jump, because the viewer's speed also decides
            // which sectors wake.
            viewer.Translate(velocity / FramesPerSecond, Space::World);
            RunFrames();
        }
    }

    SceneObject& viewer = SceneObject::Create("Viewer");
};

TEST_F(Sectors, BlocksAreClippedAtTheEdgeOfTheGrid) {
    const SectorManager& grid = BeginAt({50, 0, 50});
    // The position lies in sector 55: its eight neighbours come first, then 55 itself, which is
    // listed twice while the viewer stands still.
    EXPECT_THAT(grid.GetAllActiveSectors(), ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 55));
    // Sector 9 is a corner, so 10 must not count as its neighbour although it is the next number.
    EXPECT_THAT(grid.GetAroundSectors(9), ElementsAre(8, 18, 19, 9));
    EXPECT_THAT(grid.GetAroundSectors(100), IsEmpty());
    EXPECT_EQ(grid.GetSector({500, 0, 0}), -1);
    EXPECT_EQ(TakeErrors(), 0);
    EXPECT_EQ(grid.GetSector({0, 0, -500.5f}), -1);
    EXPECT_EQ(TakeErrors("Out of sector net"), 1);
}

TEST_F(Sectors, ListenersHearOfActivationFirstAndStillSeeTheOldBlock) {
    SectorManager& grid = BeginAt({95, 0, 50});
    std::vector<int> heard;
    const auto listen = [&](std::span<const int> sectors) {
        heard.insert(heard.end(), sectors.begin(), sectors.end());
        EXPECT_FALSE(grid.IsInActiveSector({250, 0, 50}));
    };
    // The listener for deactivation is added first, yet the sectors that wake are heard first: the
    // order comes from the grid, not from the registration.
    grid.AddOnDeactivateListener(listen);
    grid.AddOnActivateListener(listen);
    // Moves 15 units, from x 95 to 110, and so from sector 55 to 56. Column 7 wakes and column 4
    // goes to sleep.
    Travel({3, 0, 0}, 5);
    EXPECT_THAT(heard, ElementsAre(47, 57, 67, 44, 54, 64));
    EXPECT_TRUE(grid.IsInActiveSector({250, 0, 50}));
}

TEST_F(Sectors, AFastViewerWakesTheBlockAheadButNothingOnceOffTheGrid) {
    const SectorManager& grid = BeginAt({50, 0, 50});
    Travel({20, 0, 20}, 3.5f);
    // The viewer has reached 120, 120 in sector 66. The blocks around 66 and around 77 ahead of it
    // share four sectors, so 9 + 9 - 4 makes 14, and one sector is listed twice.
    EXPECT_EQ(grid.GetAllActiveSectors().size(), 14 + 1u);
    EXPECT_TRUE(grid.IsInActiveSector({350, 0, 350}));
    EXPECT_EQ(grid.DynamicSectorSize(), 200);

    Travel({100, 0, 0}, 4.5f);
    EXPECT_THAT(grid.GetAllActiveSectors(), ElementsAre(-1));
    EXPECT_GT(TakeErrors("Out of sector net"), 0);
}

class Props : public Sectors {
protected:
    static constexpr Vec3 Home{50, 0, 50};

    Props() {
        BeginAt(Home);
        prop.SetPosition(Home);
        prop.Add<BoxCollider>();
        prop.Add<PseudoDynamicObject>().BodyMass = 20;
        SceneObject::Create("Stash").Add<StashManager>().ObjectsToManage = {prop};
    }

    RigidBody& Ram(float mass, float speed) {
        SceneObject& ram = SceneObject::Create("Ram");
        // Starts two units in front of the prop and without gravity, so that it meets the prop
        // head on within the half second.
        ram.SetPosition(Home - Axis::Forward * 2.f);
        ram.Add<BoxCollider>();
        RigidBody& body = ram.Add<RigidBody>(mass);
        body.SetUseGravity(false);
        body.SetVelocity(Axis::Forward * speed);
        RunFor(0.5s);
        return body;
    }

    SceneObject& prop = SceneObject::Create("Prop");
};

TEST_F(Props, AWalkerIsStoppedButACarGoesThrough) {
    // The first ram is removed at once because the second starts from the same spot. If a car of
    // 1300 at 20 shares its momentum with a prop of 20, it still moves at about 19.7.
    Ram(75, 9).Object().DestroyNow();
    EXPECT_EQ(prop.Position(), Home);
    EXPECT_GT(Ram(1300, 20).Velocity().z, 18);
    EXPECT_GT(prop.Position().z, Home.z + 5);
}

TEST_F(Props, AKickedPropIsHeldToItsTopSpeedAndComesHomeWithItsSector) {
    for (int visit = 0; visit < 2; ++visit) {
        // As an impulse on a mass of 20 this would give a speed of 200, well above the 75 allowed.
        // The second visit shows that a prop that came home can be kicked again.
        prop.Get<PseudoDynamicObject>()->ReplaceOnDynamic({4000, 0, 0}, {0, 50, 0});
        RunFor(0.1s);
        EXPECT_NEAR(Length(prop.Get<RigidBody>()->Velocity()), 75, 0.01f);

        // Takes the viewer 300 units away, from column 5 to column 2, so that the prop's sector
        // goes to sleep.
        Travel({-100, 0, 0}, 3);
        EXPECT_FALSE(prop.IsActive());
        Travel({100, 0, 0}, 3);
        EXPECT_TRUE(prop.IsActive());
        EXPECT_EQ(prop.WorldPose(), Pose{Home});
        EXPECT_FALSE(prop.Get<RigidBody>());
    }
}

}
}
