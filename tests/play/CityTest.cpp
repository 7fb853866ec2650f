/*
 * Plays through the city and checks that street props and traffic lights near the hero wake, give
 * way and come back. Set-up turns traffic spawning off, so spawned cars don't disturb the speeds
 * and positions being measured. The tests place the hero or drive a parked car, let game time
 * pass, then inspect objects gathered by distance. That search takes in inactive objects too, so a
 * sleeping object can be told from an absent one.
 */
#include "TrafficPlay.h"
#include "content/city/CityLayout.h"
#include "game/world/roads/TrafficLight.h"
#include "game/world/sectors/PseudoDynamicObject.h"
#include "game/world/traffic/TrafficManager.h"

namespace Content {
namespace {

class CityPlay : public TrafficPlay {
protected:
    void SetUp() override {
        TrafficPlay::SetUp();
        TrafficManager::Instance()->AllowSpawnTraffic(false);
    }

    template <class T>
    static std::vector<Ref<T>> AllWithin(float distance, Vec3 position) {
        std::vector<Ref<T>> found = Scenes::FindAll<T>(Inactive::Include);
        std::erase_if(found,
                      [&](const Ref<T>& one) { return Distance(one->Object().Position(), position) > distance; });
        return found;
    }

    // The far point comes first and the wait follows both moves, so the city has time to react to
    // the departure as well as to the return.
    void LeaveAndReturn(Vec3 position) {
        for (Vec3 place : {Vec3{250, 0, 200}, position}) {
            game.PlacePlayerAt(place);
            game.Wait(3.7s);
        }
    }
};

TEST_F(CityPlay, TheStreetAheadIsFurnishedBeforeAFastCarReachesIt) {
    Vehicle& car = ParkAt(Landmark::Straight);
    GetIn();
    const Vec3 start = car.Object().Position();
    auto gas = game.Press("Gas");
    for (int second = 0; second < 30 && Distance(car.Object().Position(), start) < 400; ++second) {
        game.Wait(1s);
        const auto props = AllWithin<PseudoDynamicObject>(60, car.Object().Position());
        EXPECT_THAT(props, testing::SizeIs(testing::Gt(5)));
        // Inactive props are in the list as well, so a prop that is still asleep within 60 units
        // fails the test.
        EXPECT_TRUE(std::ranges::all_of(props, &Component::IsLive)) << second;
    }
    gas.Lift();
    EXPECT_GT(car.Speed(), 54);
    EXPECT_EQ(HealthOf(car), car.GetVehicleStatus()->Health.Max);
    EXPECT_TRUE(std::ranges::none_of(AllWithin<PseudoDynamicObject>(60, start), &Component::IsLive));
}

TEST_F(CityPlay, ABinStopsTheHeroButNotACarAndIsBackOnTheNextVisit) {
    const auto props = AllWithin<PseudoDynamicObject>(14, City::At(Landmark::StartSquare).Position);
    SceneObject& bin =
        (*std::ranges::find(props, "Bin", [](const auto& prop) { return prop->Object().Name; }))->Object();
    const Vec3 home = bin.Position();
    game.PlacePlayerAt(home + Vec3{-4, 0, 0}, 90);
    game.HoldStick("Move", {0, 1}, 1.2s);
    EXPECT_EQ(bin.Position(), home);

    Vehicle& car = ParkAt({home + Vec3{-14, 0, 0}, 90});
    GetIn();
    auto gas = game.Press("Gas");
    float speedBefore = 0;
    // The comma expression stores the speed and yields false, so polling goes on until the bin
    // gains a rigid body. speedBefore then holds the last speed read before that.
    ASSERT_TRUE(game.RunUntil([&] { return bin.Get<RigidBody>() || (speedBefore = car.Speed(), false); }, 4s));
    game.Wait(0.3s);
    EXPECT_GT(car.Speed(), 0.9f * speedBefore);
    EXPECT_GT(Distance(bin.Position(), home), 2);
    gas.Lift();

    car.MainRigidbody()->SetVelocity({});
    game.Tap("GetOutButton");
    game.Wait(4s);
    LeaveAndReturn(home + Vec3{-4, 0, 0});
    EXPECT_TRUE(bin.IsActive());
    EXPECT_EQ(bin.Position(), home);
}

TEST_F(CityPlay, EveryRoadIntoACrossingHasALightThatOpposesTheRoadsAcrossIt) {
    LeaveAndReturn(City::At(Landmark::StartSquare).Position);
    for (const City::Junction& junction : City::Junctions()) {
        const auto lights = AllWithin<TrafficLight>(25, City::AtHeight(junction.Position));
        // This must stay an assertion: it guarantees that lights[0] exists whenever the loop below
        // runs for a crossing.
        ASSERT_EQ(lights.size(), junction.IsCrossing() ? junction.Arms.size() : 0);
        for (const Ref<TrafficLight>& light : lights) {
            const Vec2 whence = -City::OnPlan(light->Object().Forward());
            EXPECT_TRUE(std::ranges::any_of(
                junction.Arms, [&](const City::Road& arm) { return Dot(arm.Direction(), whence) > 0.9f; }));
            // The absolute value puts lights facing opposite ways on the same road into one group;
            // 0.9 allows about 25 degrees of bend.
            const bool alongFirst = std::abs(Dot(light->Object().Forward(), lights[0]->Object().Forward())) > 0.9f;
            EXPECT_EQ(light->RedFirst == lights[0]->RedFirst, alongFirst);
            if (!light->IsLive() || !lights[0]->IsLive()) continue;
            const auto colour = static_cast<int>(light->CurrentColor()),
                       first = static_cast<int>(lights[0]->CurrentColor());
            // Lights across the road mirror the first one's colour: 0 pairs with 2, and 1 pairs
            // with itself.
            EXPECT_EQ(colour, alongFirst ? first : 2 - first);
        }
    }
}

}
}
