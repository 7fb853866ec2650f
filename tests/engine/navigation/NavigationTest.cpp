/*
 * Checks path finding and steering on ground built from boxes. The fixture's yard carries one
 * surface for people and one for cars, and boxes, volumes and obstacles added by a test count in
 * the queries after them without an explicit build call. PathBetween asks for a path directly,
 * while AddAgent and Walk follow one: an agent only states the velocity it wants, and Walk does
 * the moving.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using enum NavPathStatus;
constexpr NavFilter Cars{NavAgentType::Car};

/// A 60 m square of ground round the origin, which spans several tiles.
class NavigationTest : public WorldTest {
protected:
    NavigationTest() {
        // Centred half a metre down and 1 thick, so the ground's top is at y = 0.
        AddBox({0, -0.5f, 0}, {60, 1, 60});
        yard.Add<NavMeshSurface>().AgentType = NavAgentType::Car;
    }

    BoxCollider& AddBox(Vec3 center, Vec3 size) { return yard.AddChild("Box", center).Add<BoxCollider>(size); }

    static NavPath PathBetween(Vec3 from, Vec3 to, NavFilter filter = {}) {
        NavPath path;
        // A partial path counts as found; only Invalid goes with false.
        const bool found = Navigation::CalculatePath(from, to, filter, path);
        EXPECT_EQ(found, path.Status != Invalid);
        return path;
    }

    static NavMeshAgent& AddAgent(Vec3 position) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.SetPosition(position);
        return walker.Add<NavMeshAgent>();
    }

    /// Moves the agent's object as it asks, and returns the box round its track.
    static Bounds Walk(NavMeshAgent& agent) {
        Bounds track;
        // The step limit ends the walk of an agent that does not arrive. No frames run here, so
        // the agent has to answer from its object's present position.
        for (int step = 0; step < 2000 && agent.DesiredVelocity() != Vec3{}; ++step) {
            agent.Object().Translate(agent.DesiredVelocity() * Time::Step, Space::World);
            track.Add(agent.Object().Position());
        }
        return track;
    }

    SceneObject& yard = SceneObject::Create("Yard");
    NavMeshSurface& people = yard.Add<NavMeshSurface>();
};

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
    AddBox({0, 5, 0}, {10, 10, 10});
    // A trigger is no wall: the straight path further down crosses it with two corners, its start
    // and end.
    AddBox({0, 5, 20}, {60, 10, 1}).SetTrigger(true);

    const NavPath round = PathBetween({-15, 0, 1}, {15, 0, 1});
    EXPECT_EQ(round.Status, Complete);
    ASSERT_GE(round.Corners.size(), 4u);
    EXPECT_THAT(round.Corners.front(), IsNear({-15, 0, 1}, 0.15f));
    // The box ends at 5 and the path keeps about 0.4 clear of it. Either side will do.
    EXPECT_THAT(round.Corners[1], testing::AnyOf(IsNear({-5.4f, 0, 5.4f}, 0.6f), IsNear({-5.4f, 0, -5.4f}, 0.6f)));
    EXPECT_THAT(round.Corners.back(), IsNear({15, 0, 1}, 0.15f));
    EXPECT_EQ(PathBetween({-25, 0, 10}, {25, 0, 27}).Corners.size(), 2u);

    const NavPath toRoof = PathBetween({-15, 0, 0}, {-4, 10, 0});
    EXPECT_EQ(toRoof.Status, Partial);
    EXPECT_LT(toRoof.Corners.back().y, 0.5f);

    EXPECT_EQ(PathBetween({-15, 0, 0}, {0, 0, 0}).Status, Invalid) << "there is no floor inside a solid";
    EXPECT_EQ(PathBetween({-40, 0, 0}, {15, 0, 0}).Status, Invalid);
    EXPECT_EQ(PathBetween({-15, 0, 0}, {NAN, 0, 0}).Status, Invalid);
}

TEST_F(NavigationTest, PeoplePassDoorsAndStairsThatStopCars) {
    // The walls begin 0.8 to either side of z = 0 and leave a door 1.6 wide.
    AddBox({0, 2, 15.8f}, {1, 4, 30});
    AddBox({0, 2, -15.8f}, {1, 4, 30});
    // From box to box the length shrinks by 0.3 and the centre moves on by 0.15, so the right ends
    // line up at x = -9 while the left ends form treads of 0.3. The tops rise by 0.2 to 2 at the
    // tenth, the height asked for below.
    for (float step = 0; step < 10; ++step)
        AddBox({-15 + step * 0.15f, step * 0.2f + 0.1f, 20}, {12 - step * 0.3f, 0.2f, 8});

    EXPECT_EQ(PathBetween({-10, 0, 5}, {10, 0, 5}).Status, Complete);
    EXPECT_EQ(PathBetween({-10, 0, 5}, {10, 0, 5}, Cars).Status, Partial);
    EXPECT_EQ(PathBetween({-10, 0, 5}, {-13, 2, 20}).Status, Complete);
    EXPECT_EQ(PathBetween({-10, 0, 5}, {-13, 2, 20}, Cars).Status, Partial);
}

TEST_F(NavigationTest, NearestPositionKeepsToItsDistance) {
    EXPECT_THAT(Navigation::NearestPosition({35, 0, 0}, 10).value(), IsNear({29.3f, 0, 0}, 0.5f));
    // The ground is less than 7 away along each axis, but its corner is about 8 away in a straight
    // line.
    EXPECT_FALSE(Navigation::NearestPosition({35, 0, 35}, 7));
}

TEST_F(NavigationTest, MasksKeepPathsOutOfWaterAndSamplesFindIt) {
    yard.AddChild("Pond").Add<NavAreaVolume>().Size = {20, 2, 20};
    const int water = 1 << Navigation::AreaFromName("Water");
    EXPECT_EQ(PathBetween({-20, 0, 0}, {20, 0, 0}).Corners.size(), 2u);
    EXPECT_GE(PathBetween({-20, 0, 0}, {20, 0, 0}, {.AreaMask = ~water}).Corners.size(), 4u);

    NavMeshAgent& agent = AddAgent({-20, 0, 0});
    EXPECT_FALSE(agent.SamplePath(50).CutShort);
    agent.SetDestination({20, 0, 0});
    // 20 along the path from x = -20 is the middle of the pond; 50 goes past the path's 40 and
    // yields its end.
    EXPECT_EQ(agent.SamplePath(20).AreaMask, water);
    EXPECT_EQ(agent.SamplePath(50).AreaMask, NavAreaBit(NavArea::Walkable));
    EXPECT_FALSE(agent.SamplePath(50).CutShort);
}

// A lawn closed to cars alone: they go round it, and people still cross it.
TEST_F(NavigationTest, AVolumeForOneAgentTypeMarksOnlyItsMesh) {
    NavAreaVolume& lawn = yard.AddChild("Lawn").Add<NavAreaVolume>();
    lawn.Area = NavArea::NotWalkable;
    lawn.Size = {20, 2, 20};
    lawn.Agent = NavAgentType::Car;
    EXPECT_EQ(PathBetween({-20, 0, 0}, {20, 0, 0}).Corners.size(), 2u);
    EXPECT_GE(PathBetween({-20, 0, 0}, {20, 0, 0}, Cars).Corners.size(), 4u);
    // The lawn reaches 10 each way, so no ground for cars lies within 5 of its centre.
    EXPECT_FALSE(Navigation::NearestPosition({0, 0, 0}, 5, Cars));
}

TEST_F(NavigationTest, APathBendsRoundAnObstacleAndStraightensWithoutIt) {
    SceneObject& lorry = SceneObject::Create("Lorry");
    lorry.SetPositionAndRotation({-6, 0, 1}, Euler(0, 30, 0));
    NavMeshObstacle& obstacle = lorry.Add<NavMeshObstacle>();
    obstacle.Center = {0, 1.5f, 0};
    obstacle.Size = {2, 2, 10};
    EXPECT_GT(PathBetween({-15, 0, 0}, {5, 0, 0}).Corners.size(), 2u);
    // Four along the lorry's own z is inside the obstacle only if the box turns with its object.
    EXPECT_FALSE(Navigation::NearestPosition(lorry.TransformPoint({0, 0, 4}), 1));

    lorry.Translate({0, 0, 15}, Space::World);
    EXPECT_EQ(PathBetween({-15, 0, 0}, {5, 0, 0}).Corners.size(), 2u);
    EXPECT_GT(PathBetween({-15, 0, 15}, {5, 0, 15}).Corners.size(), 2u);

    obstacle.Destroy();
    EXPECT_EQ(PathBetween({-15, 0, 15}, {5, 0, 15}).Corners.size(), 2u);
}

TEST_F(NavigationTest, AnAgentSteersRoundWhatAppearsAndFromWhereverItIsCarried) {
    NavMeshAgent& agent = AddAgent({-20, 0, 0});
    ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
    RunFor(0.2s);
    // The agent plans but leaves its object where it is; moving it is up to the caller, here Walk.
    EXPECT_EQ(agent.Object().Position(), Vec3(-20, 0, 0));

    SceneObject::Create("Barrier").Add<NavMeshObstacle>().Size = {2, 2, 16};
    // The barrier's ends lie at z = -8 and 8, so the way round must leave the straight line by
    // more than 8.
    EXPECT_GT(Walk(agent).Size().z, 8);
    EXPECT_THAT(agent.Object().Position(), IsNear({20, 0, 0}, 0.2f));

    // The destination outlasts being carried off: no new SetDestination is needed.
    agent.Object().SetPosition({-10, 0, -25});
    Walk(agent);
    EXPECT_THAT(agent.Object().Position(), IsNear({20, 0, 0}, 0.2f));
}

TEST_F(NavigationTest, AgentsOfBothSizesArriveThroughClutter) {
    // A fixed seed repeats the same clutter and walks from run to run.
    RandomSource random(7);
    const auto anywhere = [&] { return Vec3{random.Range(-28.f, 28.f), 0, random.Range(-28.f, 28.f)}; };
    for (int i = 0; i < 60; ++i) {
        const Vec3 size{random.Range(0.3f, 5.f), random.Range(0.2f, 5.f), random.Range(0.3f, 3.f)};
        AddBox(anywhere(), size).Object().SetRotation(Euler(i % 5 ? 0 : 15, random.Range(0.f, 360.f), 0));
    }
    int walks = 0;
    for (int i = 0; i < 150; ++i) {
        NavMeshAgent& agent = AddAgent(anywhere());
        agent.AgentType = i % 2 ? NavAgentType::Car : NavAgentType::Person;
        if (!agent.SetDestination(anywhere()) || agent.PathStatus() != Complete) continue;
        const Vec3 end = agent.Destination();
        Walk(agent);
        EXPECT_THAT(Flat(agent.Object().Position()), IsNear(Flat(end), 0.2f)) << "walk " << i;
        ++walks;
    }
    // Skipped pairs prove nothing, so enough walks must really have taken place.
    EXPECT_GT(walks, 20);
}

TEST_F(NavigationTest, AStoppedAgentStillSteersAndOneThatIsOffDoesNothing) {
    NavMeshAgent& agent = AddAgent({});
    NavPath path;
    ASSERT_TRUE(agent.CalculatePath({10, 0, 0}, path));
    agent.IsStopped = true;
    agent.SetPath(path);
    EXPECT_THAT(agent.SteeringTarget(), IsNear({10, 0, 0}, 0.15f));
    EXPECT_EQ(agent.DesiredVelocity(), Vec3{});

    agent.SetEnabled(false);
    // Disabling drops the path, clears IsStopped and refuses new destinations.
    EXPECT_FALSE(agent.HasPath() || agent.IsStopped || agent.SetDestination({10, 0, 0}));

    agent.Object().SetPosition({200, 0, 0});
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.IsOnNavMesh() || agent.SetDestination({10, 0, 0}));
    // Off the mesh there is nothing to steer to, so the agent's own position is returned.
    EXPECT_EQ(agent.SteeringTarget(), Vec3(200, 0, 0));
}

TEST_F(NavigationTest, AMeshComesAndGoesWithAnAdditiveScene) {
    Scenes::Define("Arena", [](Scene& scene) {
        SceneObject& floor = scene.Add("Floor", {500, 0, 0});
        floor.Add<NavMeshSurface>();
        floor.Add<BoxCollider>(Vec3{20, 1, 20});
    });
    Scenes::Load("Arena", LoadMode::Additive);
    RunFrames(2);
    NavMeshAgent& agent = AddAgent({495, 0.5f, 0});
    EXPECT_TRUE(agent.SetDestination({505, 0.5f, 0}));

    Scenes::Unload("Arena");
    RunFrames(2);
    EXPECT_FALSE(agent.IsOnNavMesh());
    agent.Object().SetPosition({});
    // Back on the yard, the agent does not resume the destination it had in the unloaded scene.
    EXPECT_EQ(agent.DesiredVelocity(), Vec3{});
    EXPECT_EQ(PathBetween({}, {10, 0, 0}).Status, Complete);
}

TEST_F(NavigationTest, TheCacheIsUsedOnlyWhileItIsWholeAndUpToDate) {
    const std::filesystem::path file = DataFolder() / "yard.nav";
    const auto reloadWroteTheFile = [&] {
        const auto old = std::filesystem::file_time_type::clock::now() - 1h;
        // Dating the file an hour back makes a rewrite show as a newer time, while a mesh loaded
        // from it leaves the date alone.
        std::filesystem::last_write_time(file, old);
        // This destroys the fixture's surfaces too, so people must not be used after the first
        // call.
        for (const auto& surface : yard.GetAll<NavMeshSurface>()) surface->Destroy();
        NavMeshSurface& surface = yard.Add<NavMeshSurface>();
        surface.CacheFile = file;
        surface.Mesh();
        return std::filesystem::last_write_time(file) > old + 1min;
    };
    people.CacheFile = file;
    people.Mesh();
    EXPECT_FALSE(reloadWroteTheFile());
    EXPECT_EQ(PathBetween({-15, 0, 0}, {15, 0, 0}).Corners.size(), 2u);

    std::string damaged = Files::Read(file).value();
    // One changed bit in the middle must be enough to have the file rejected and written anew.
    damaged[damaged.size() / 2] ^= 1;
    Files::Write(file, damaged);
    EXPECT_TRUE(reloadWroteTheFile());

    AddBox({0, 5, 0}, {10, 10, 10});
    EXPECT_TRUE(reloadWroteTheFile());
    EXPECT_GT(PathBetween({-15, 0, 0}, {15, 0, 0}).Corners.size(), 2u);
}

}
}
