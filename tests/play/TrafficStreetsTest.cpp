#include "TrafficPlay.h"
#include "content/city/CityLayout.h"
#include "content/people/People.h"
#include "content/scenes/Layers.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/vehicles/ai/TouringCar.h"
#include "game/world/roads/RoadPoint.h"
#include "game/world/roads/TrafficLight.h"
#include "game/world/traffic/TrafficDriver.h"
#include "game/world/traffic/TrafficManager.h"
#include "game/world/traffic/VehicleDriversWeight.h"

namespace Content {
namespace {

class TrafficPlayStreets : public TrafficPlay {
protected:
    void SetUp() override {
        TrafficPlay::SetUp();
        Hero().Immortal = true;
    }

    static TrafficManager& Traffic() { return *TrafficManager::Instance(); }
    static float Wanted() { return -FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police); }
    static float SpeedOf(Vehicle& car) { return Length(car.MainRigidbody()->Velocity()); }
    static void StayWanted(int stars) {
        while (Wanted() < 2 * stars + 0.5f) FactionsManager::Instance()->CommitedACrime();
    }
    template <class T>
    static std::vector<Ref<T>> OnTheRoad() {
        return Traffic().Object().GetAllInChildren<T>();
    }
    static bool AnOfficerIsOut() { return std::ranges::any_of(OnTheRoad<Autopilot>(), &Autopilot::DriverExit); }

    /// The only civil car in town, brought to a stop by the player, who stands in its lane.
    Vehicle& StopACar() {
        // These are the rules of cars: motorcycles stay out.
        std::erase_if(Traffic().VehiclesPrefab,
                      [](const auto& prefab) { return prefab->GetVehicleType() != Game::VehicleType::Car; });
        Traffic().MaxCountVehicles = 1;
        Traffic().MaxCountPedestrians = 0;
        Ref<Vehicle> car;
        const auto isOnOpenRoad = [&] {
            if (OnTheRoad<TrafficDriver>().empty()) return false;
            car = OnTheRoad<TrafficDriver>().front()->Object().GetInParents<Vehicle>();
            const Vec2 position = City::OnPlan(car->Object().Position()),
                       ahead = City::OnPlan(car->Object().TransformPoint({0, 0, 45}));
            return SpeedOf(*car) > 5 && std::ranges::all_of(City::Junctions(), [&](const City::Junction& junction) {
                       return Distance(junction.Position, position) > 35 && Distance(junction.Position, ahead) > 17;
                   });
        };
        EXPECT_TRUE(game.RunUntil(isOnOpenRoad, 120s));
        game.PlacePlayerAt(car->Object().TransformPoint({0, 0, 25}), Yaw(-car->Object().Forward()));
        game.Wait(6s);
        Traffic().MaxCountVehicles = 0;
        return *car;
    }

    /// A crossing of the city's roads that these cars alone come to, each along a straight arm of its own.
    struct LoneCrossing {
        RoadPoint Middle;
        std::array<RoadPoint, 4> Ends;  ///< From the east, clockwise.

        explicit LoneCrossing(Vec3 at) {
            Middle.Point = at;
            Middle.LineCount = 2;
            for (int i = 0; i < 4; ++i) {
                Ends[i].Point = at + Euler(0, -90.f + 90.f * i, 0) * Vec3{0, 0, -City::RoadLength};
                Ends[i].LineCount = 2;
                Ends[i].RoadLinks.push_back({&Middle});
                Middle.RoadLinks.push_back({&Ends[i]});
            }
        }
    };

    /// Where a lane from `from` to `to` is `short_` metres before `to`, and the way along it.
    static std::pair<Vec3, Vec3> InLane(const RoadPoint& from, const RoadPoint& to, float short_, int lane = 1) {
        Vec3 start, end;
        Traffic().CalcTargetPoint(&from, &to, lane, start, end);
        const Vec3 along = Normalized(end - start);
        return {start + along * (Distance(from.Point, to.Point) - short_) - Axis::Up * TrafficManager::LinePointUpShift,
                along};
    }

    /// A car with its traffic driver, in a lane from `from` to `to`, `short_` metres before `to`. A driver taken
    /// again from the pool keeps the trigger's reach of his last drive: `reach`, when it is given.
    static Vehicle& SendACar(const RoadPoint& from, const RoadPoint& to, float short_,
                             VehicleList model = VehicleList::Burgess, std::optional<float> reach = std::nullopt,
                             int lane = 1) {
        const auto [at, along] = InLane(from, to, short_, lane);
        const auto& prefab = Cars::Of(model);
        Vehicle& car = PoolManager::Instance()->GetFromPool(prefab, at, LookRotation(along));
        SeatPuppet(car, Traffic().VehicleDriversWeight->GetVehicleDriver(prefab));
        TrafficDriver& driver = *SeatDriver(car, Traffic().TrafficDriverPrefab).Get<TrafficDriver>();
        if (reach) SetReach(*driver.Object().Get<BoxCollider>(), *reach);
        PoolManager::Instance()->AddBeforeReturnEvent(driver, {&driver, [&driver](SceneObject&) { driver.DeInit(); }});
        driver.Init(*car.MainRigidbody(), *car.VehiclePoints.TrafficDriverPosition, &from, &to, lane);
        return car;
    }

    /// The light that stops the traffic coming from `from`.
    static TrafficLight& LightFor(const RoadPoint& from, const RoadPoint& crossing) {
        const Vec3 stopLine = crossing.Point + Normalized(from.Point - crossing.Point) * City::StopLine;
        return *std::ranges::min(Scenes::FindAll<TrafficLight>(), {}, [&](const Ref<TrafficLight>& light) {
            return Distance(light->Object().Position(), stopLine);
        });
    }

    /// The lit crossing beside the square, to which only the cars that a test sends along its own road points come.
    LoneCrossing& AloneAtTheLitCrossing() {
        Traffic().MaxCountVehicles = 0;
        Traffic().MaxCountPedestrians = 0;
        const Vec3 middle = City::At(Landmark::LitCrossing).Position;
        game.PlacePlayerAt(middle + Vec3{-20, 0, -20});
        return lone.emplace(middle);
    }

    /// Plays until `light` has just turned from `from` to `to`.
    bool RunUntilItTurns(const TrafficLight& light, TrafficLight::TrafficLightColor from,
                         TrafficLight::TrafficLightColor to) {
        TrafficLight::TrafficLightColor before = light.CurrentColor();
        return game.RunUntil([&] { return std::exchange(before, light.CurrentColor()) == from && before == to; }, 30s);
    }

    Vehicle& StandBeforeACar() {
        Vehicle& car = StopACar();
        game.PlacePlayerAt(car.VehiclePoints.TrafficDriverPosition->TransformPoint({-0.5f, 0, 1}),
                           Yaw(-car.Object().Forward()));
        game.Wait(0.5s);
        return car;
    }

    /// Keeps the police after the player until a car of theirs has let its officer out.
    Autopilot& BeCaught() {
        Traffic().MaxCountVehicles = 1;
        Traffic().MaxCountPedestrians = 0;
        game.PlacePlayerAt(City::At(Landmark::LitCrossing).Offset({50, 0, 3}));
        const auto officerIsOut = [&] {
            StayWanted(1);
            return AnOfficerIsOut();
        };
        EXPECT_TRUE(game.RunUntil(officerIsOut, 70s));
        Traffic().MaxCountVehicles = 0;
        return *OnTheRoad<Autopilot>().at(0);
    }

private:
    std::optional<LoneCrossing> lone;
};

TEST_F(TrafficPlayStreets, FillAfterTenSecondsFarFromTheCameraAndEmptyOnDemand) {
    ASSERT_TRUE(game.RunUntil([] { return Time::SinceSceneLoad() > 9.9f; }, 11s));
    EXPECT_EQ(Traffic().VehicleCount() + Traffic().PedestrianCount(), 0);

    ASSERT_TRUE(game.RunUntil([] { return Traffic().VehicleCount() > 0; }, 1s));
    EXPECT_GT(Distance(OnTheRoad<Vehicle>().at(0)->Object().Position(), game.PlayerPosition()), 85);

    game.Wait(20s);
    EXPECT_GE(Traffic().MaxCountVehicles, 3);
    EXPECT_NEAR(OnTheRoad<TrafficDriver>().size(), Traffic().MaxCountVehicles, 1);
    EXPECT_NEAR(OnTheRoad<BaseNPC>().size(), Traffic().MaxCountPedestrians, 1);
    for (const Ref<BaseNPC>& walker : OnTheRoad<BaseNPC>())
        EXPECT_NEAR(walker->Object().Position().y, City::PavementLevel, 0.05f);

    Traffic().AllowSpawnTraffic(false);
    game.Wait(2s);
    EXPECT_EQ(Traffic().VehicleCount(), 0);
    EXPECT_EQ(Traffic().PedestrianCount(), 0);
    EXPECT_THAT(Scenes::FindAll<DriverStatus>(), testing::IsEmpty());
}

TEST_F(TrafficPlayStreets, TheDensitySliderFillsTheStreets) {
    for (const auto& [share, count] : {std::pair{0.f, 3}, std::pair{1.f, 10}}) {
        game.Tap("PauseButton");
        game.SetSlider("Density", share);
        game.PressBack();
        game.Wait(15s);
        EXPECT_NEAR(OnTheRoad<TrafficDriver>().size(), count, 1);
        EXPECT_NEAR(OnTheRoad<BaseNPC>().size(), count, 1);
    }
}

TEST_F(TrafficPlayStreets, APedestrianOfAHostileFactionComesForThePlayerUnprovoked) {
    for (const Ref<CivilianWeightObject>& marker : Scenes::FindAll<CivilianWeightObject>())
        marker->Distribution.Chances = {{People::All(Crowd::Thugs).front(), 100}};
    Traffic().MaxCountVehicles = 0;
    Traffic().MaxCountPedestrians = 2;
    Hero().Immortal = false;
    const float health = game.PlayerHealth();
    ASSERT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < health; }, 90s));
    EXPECT_EQ(Hero().LastHitOwner->Faction, Faction::Gang);
}

TEST_F(TrafficPlayStreets, ACarWaitsForThePlayerAndDrivesOnWhenHeStepsAside) {
    Vehicle& car = StopACar();
    EXPECT_LT(SpeedOf(car), 0.5f);
    EXPECT_GT(car.Object().InverseTransformPoint(game.PlayerPosition()).z,
              car.VehicleSpecificPrefab->MaxLength / 2 + 0.4f);

    game.PlacePlayerAt(car.Object().TransformPoint({9, 0.2f, 0}));
    game.Wait(3s);
    EXPECT_GT(SpeedOf(car), 3);
}

TEST_F(TrafficPlayStreets, CarsWaitAtRedAndLeaveAtGreen) {
    Traffic().ChangeTrafficDensity(10);
    Ref<Vehicle> car;
    Ref<TrafficLight> light;
    const auto oneWaits = [&] {
        for (const Ref<TrafficDriver>& driver : OnTheRoad<TrafficDriver>()) {
            car = driver->Object().GetInParents<Vehicle>();
            const auto stop = Physics::Raycast(driver->Object().Position() + Axis::Up, car->Object().Forward(), 2,
                                               LayerMask::Of(Layer::TrafficPseudoObstacles));
            light = stop ? stop->Object().GetInParents<TrafficLight>() : nullptr;
            if (light && light->CurrentColor() == TrafficLight::TrafficLightColor::Red && SpeedOf(*car) < 0.2f)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(game.RunUntil(oneWaits, 90s));
    const Vec3 waitedAt = car->Object().Position();
    ASSERT_TRUE(game.RunUntil([&] { return light->CurrentColor() == TrafficLight::TrafficLightColor::Green; }, 14s));
    EXPECT_THAT(car->Object().Position(), IsNear(waitedAt, 1.5f));
    EXPECT_TRUE(game.RunUntil([&] { return Distance(car->Object().Position(), waitedAt) > 4; }, 9s));
}

// The car that came first but waits at its red light does not keep the one that has green from crossing.
TEST_F(TrafficPlayStreets, ACarAtARedLightLetsTheCrossTrafficGoOnGreen) {
    LoneCrossing& crossing = AloneAtTheLitCrossing();
    const Vec3 middle = crossing.Middle.Point;
    const RoadPoint &east = crossing.Ends[0], &south = crossing.Ends[1];
    TrafficLight& eastLight = LightFor(east, crossing.Middle);
    using enum TrafficLight::TrafficLightColor;
    // Just turned red, it stays so for 10 s, and the cross traffic's light green.
    ASSERT_TRUE(RunUntilItTurns(eastLight, Yellow, Red));
    ASSERT_EQ(LightFor(south, crossing.Middle).CurrentColor(), Green);

    Vehicle& waiting = SendACar(east, crossing.Middle, 32);
    game.Wait(1s);
    Vehicle& crossingOver = SendACar(south, crossing.Middle, 35);
    const auto across = [&] { return Distance(crossingOver.Object().Position(), middle) < City::StopLine - 3; };
    EXPECT_TRUE(game.RunUntil(across, 8s));
    EXPECT_EQ(eastLight.CurrentColor(), Red);
    EXPECT_LT(SpeedOf(waiting), 0.5f);
    EXPECT_GT(Distance(waiting.Object().Position(), middle), City::StopLine);
}

// One green light lets both lanes of a road across: the car in the second lane does not wait until the first, which
// came before it, has taken its turn and driven on down the road beyond.
TEST_F(TrafficPlayStreets, BothLanesOfARoadCrossOnOneGreenLight) {
    LoneCrossing& crossing = AloneAtTheLitCrossing();
    const Vec3 middle = crossing.Middle.Point;
    const RoadPoint& east = crossing.Ends[0];
    TrafficLight& light = LightFor(east, crossing.Middle);
    using enum TrafficLight::TrafficLightColor;
    // Just turned green, it stays so for 10 s.
    ASSERT_TRUE(RunUntilItTurns(light, Yellow, Green));

    Vehicle& first = SendACar(east, crossing.Middle, 20);
    game.Wait(0.5s);
    Vehicle& second = SendACar(east, crossing.Middle, 32, VehicleList::Burgess, std::nullopt, 2);
    const auto inTheCrossing = [&] { return Distance(second.Object().Position(), middle) < City::StopLine - 3; };
    EXPECT_TRUE(game.RunUntil(inTheCrossing, 6s));
    EXPECT_EQ(light.CurrentColor(), Green);

    // Neither waits for the other in the crossing for good.
    const auto beyond = [&](const Vehicle& car) {
        const Vec3 at = car.Object().Position();
        return Distance(at, middle) > 15 && Distance(at, east.Point) > City::RoadLength;
    };
    EXPECT_TRUE(game.RunUntil([&] { return beyond(first) && beyond(second); }, 20s));
}

// A car that comes out of its pool just behind one that stands in its lane, turned a little from it, joins it
// standing rather than setting off into it at cruise speed.
TEST_F(TrafficPlayStreets, ACarSpawnedBehindAStandingCarTurnedByADegreeStaysBehindIt) {
    LoneCrossing& crossing = AloneAtTheLitCrossing();
    const RoadPoint& east = crossing.Ends[0];
    constexpr float Gap = 4.8f;  ///< Metres from bumper to bumper.

    const auto [at, along] = InLane(east, crossing.Middle, 55);
    const auto& pipit = Cars::Of(VehicleList::Pipit);
    Vehicle& standing = PoolManager::Instance()->GetFromPool(pipit, at, LookRotation(Euler(0, 1, 0) * along));
    game.Wait(1s);
    ASSERT_LT(SpeedOf(standing), 0.1f);
    const Vec3 stoodAt = standing.Object().Position();

    const float behind =
        (standing.VehicleSpecificPrefab->MaxLength + (*Cars::Of(VehicleList::Burgess)).VehicleSpecificPrefab->MaxLength) /
            2 +
        Gap;
    // Its driver last drove at 13 m/s, as fast as a town car cruises.
    Vehicle& follower = SendACar(east, crossing.Middle, 55 + behind, VehicleList::Burgess, 13 * 1.2f);
    float fastest = 0;
    for (int i = 0; i < 40; ++i) {
        game.Wait(0.1s);
        fastest = std::max(fastest, SpeedOf(follower));
    }
    EXPECT_LT(fastest, 5) << "set off at cruise speed";
    EXPECT_THAT(standing.Object().Position(), IsNear(stoodAt, 0.3f)) << "struck from behind";
}

TEST_F(TrafficPlayStreets, TakingACarDragsItsDriverOutAndIsACrime) {
    Vehicle& car = StandBeforeACar();
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, 11s));
    CollectAnAchievement();
    const Ref<BaseNPC> driver = car.Object().GetInChildren<BaseNPC>();
    ASSERT_TRUE(driver);
    EXPECT_EQ(Traffic().PedestrianCount(), 1);

    ASSERT_TRUE(game.RunUntil([&] { return !driver->Object().IsUnder(car.Object()); }, 3.2s));
    EXPECT_GT(Wanted(), 0);
    EXPECT_FALSE(driver->NPCRigidbody->IsKinematic());
    EXPECT_FALSE(car.Object().GetInChildren<DummyDriver>());
    EXPECT_TRUE(car.CurrentDriver->IsPlayer());
    game.Wait(3s);
    EXPECT_LT(SpeedOf(car), 0.5f);
    EXPECT_TRUE(driver->IsLive());
    EXPECT_GT(Distance(driver->Object().Position(), car.Object().Position()), 4);
    EXPECT_EQ(Traffic().VehicleCount(), 1);
}

TEST_F(TrafficPlayStreets, AShotDriverStopsHisCarAndFallsOutWhenItIsTaken) {
    Vehicle& car = StandBeforeACar();
    car.CurrentDriver->OnHit(DamageType::Bullet, Hero(), 1000, {}, {});
    EXPECT_FALSE(car.CurrentDriver);
    EXPECT_FALSE(car.Object().GetInChildren<TrafficDriver>());

    GetIn();
    EXPECT_FALSE(car.Object().GetInChildren<DummyDriver>());
    EXPECT_THAT(car.Object().GetAllInChildren<BaseNPC>(Inactive::Include), testing::IsEmpty());
    EXPECT_EQ(Traffic().PedestrianCount(), 0);
}

// The car's sector checks may come before the sectors, or even the camera, have followed the hero across town.
TEST_F(TrafficPlayStreets, ADriverFloatsOutOfASinkingCar) {
    Vehicle& car = StopACar();
    // Both go at once: a car left behind by the hero's jump across town goes back to its pool.
    car.Object().SetPosition(City::At(Landmark::Quay).Offset({0, 0, 50}));
    game.PlacePlayerAt(Landmark::Quay, {0, 0, 35});
    ASSERT_TRUE(game.RunUntil([&] { return !car.DummyDriver; }, 5s));
    EXPECT_TRUE(car.DeepInWater);
    EXPECT_EQ(Traffic().PedestrianCount(), 0);
    EXPECT_EQ(Wanted(), 0);
}

TEST_F(TrafficPlayStreets, ThePoliceDriveUpAndTheOfficerKeepsTheirSlotWhileHeLives) {
    Vehicle& car = *BeCaught().Object().GetInParents<Vehicle>();
    EXPECT_LT(Distance(car.Object().Position(), game.PlayerPosition()), 20);
    const Ref<BaseNPC> officer = car.Object().GetInChildren<BaseNPC>();
    const Vec3 stoppedAt = car.Object().Position();
    game.Wait(3.6s);
    EXPECT_FALSE(officer->Object().IsUnder(car.Object()));
    EXPECT_EQ(officer->Brain()->EnemyTarget(), Ref(Hero()));
    EXPECT_THAT(car.Object().Position(), IsNear(stoppedAt, 0.5f));

    car.DestroyVehicle();
    EXPECT_EQ(Traffic().CopVehicleCount(), 1);
    officer->StatusNpc->Die();
    EXPECT_EQ(Traffic().CopVehicleCount(), 0);
    EXPECT_EQ(Traffic().PedestrianCount(), 0);
}

// The player drives at a steady pace, and well above the speed at which officers may get out, down the length of the
// north avenue: the police, who start some streets away, have time enough to come up with him before its end.
TEST_F(TrafficPlayStreets, ThePoliceCatchUpWithADrivingPlayerAndGetOutOnlyWhenHeStops) {
    constexpr float CruiseKmh = 15;
    constexpr int Stars = 3;
    Traffic().MaxCountVehicles = Traffic().MaxCountPedestrians = 0;
    Vehicle& car = ParkAt(Spot{{-230, 0, 248.5f}, 90});
    GetIn();
    Traffic().MaxCountVehicles = Stars;
    const auto cruiseUntilCaught = [&] {
        StayWanted(Stars);
        car.Speed() < CruiseKmh ? game.KeyDown("W") : game.KeyUp("W");
        return std::ranges::any_of(OnTheRoad<Autopilot>(), [&](const Ref<Autopilot>& pilot) {
            return Distance(pilot->Object().Position(), game.PlayerPosition()) < 15;
        });
    };
    ASSERT_TRUE(game.RunUntil(cruiseUntilCaught, 100s));
    EXPECT_GT(car.Speed(), CruiseKmh / 2);
    EXPECT_FALSE(AnOfficerIsOut());

    game.KeyUp("W");
    const auto standUntilHeIsOut = [&] {
        car.MainRigidbody()->SetVelocity({});
        return AnOfficerIsOut();
    };
    EXPECT_TRUE(game.RunUntil(standUntilHeIsOut, 25s));
}

TEST_F(TrafficPlayStreets, APoliceCarWreckedDuringTheGetOutLeavesNothingBehind) {
    Vehicle& car = *BeCaught().Object().GetInParents<Vehicle>();
    const Ref<BaseNPC> officer = car.Object().GetInChildren<BaseNPC>();
    game.Wait(1s);
    car.GetVehicleStatus()->Die();
    game.Wait(3s);
    EXPECT_EQ(Traffic().CopVehicleCount(), 0);
    EXPECT_EQ(Traffic().PedestrianCount(), 0);
    EXPECT_FALSE(officer->Object().IsUnder(car.Object()));
    EXPECT_FALSE(officer->NPCRigidbody->IsKinematic());
    EXPECT_FALSE(officer->SpecificNpcLinks->ModelColliders[0]->IsTrigger());
}

TEST_F(TrafficPlayStreets, ThePoliceFindThePlayerInEveryDistrictWithOneCarForEachStar) {
    Traffic().ChangeTrafficDensity(2);
    Traffic().MaxCountPedestrians = 0;
    // After the first minute a robot car would come first, and take one of the two places.
    Traffic().TransformerVehiclesPrefab.clear();
    for (const Spot& spot : City::Spread(City::Spots(SpotKind::Sidewalk), 6)) {
        Traffic().AllowSpawnTraffic(false);
        game.PlacePlayerAt(spot.Position, spot.Yaw);
        game.Wait(2.5s);
        Traffic().AllowSpawnTraffic(true);
        int mostCars = 0;
        const auto isCaught = [&] {
            StayWanted(2);
            mostCars = std::max(mostCars, Traffic().CopVehicleCount());
            return AnOfficerIsOut();
        };
        EXPECT_TRUE(game.RunUntil(isCaught, 120s)) << testing::PrintToString(spot.Position);
        EXPECT_EQ(mostCars, 2);
    }
    Traffic().CalmDownCops();
    EXPECT_THAT(OnTheRoad<Autopilot>(), testing::IsEmpty());
    EXPECT_EQ(Traffic().CopVehicleCount(), 0);
}

TEST_F(TrafficPlayStreets, AnAutopilotLetsGoOfTheCarThatThePlayerTakes) {
    game.PlacePlayerAt({160, 0.2f, -286});
    ASSERT_TRUE(game.RunUntil([] { return Scenes::Find<Autopilot>() != nullptr; }, 4s));
    const Autopilot& pilot = *Scenes::Find<Autopilot>();
    Vehicle& van = *pilot.Object().GetInParents<Vehicle>();
    game.Wait(2s);
    ASSERT_GT(SpeedOf(van), 2);

    game.PlacePlayerAt(van.GetExitPosition(false));
    Interactions().LastDrivableVehicle = van;
    Interactions().InteractionWithVehicle();
    game.Wait(2s);
    EXPECT_LT(SpeedOf(van), 0.5f);
    EXPECT_FALSE(pilot.DriverExit);
}

TEST_F(TrafficPlayStreets, TheVanGoesRoundTheWharves) {
    game.PlacePlayerAt({160, 0.2f, -286});
    ASSERT_TRUE(game.RunUntil([] { return Scenes::Find<Autopilot>() != nullptr; }, 4s));
    const Ref<Vehicle> van = Scenes::Find<Autopilot>()->Object().GetInParents<Vehicle>();
    const std::vector<Ref<SceneObject>> corners = Scenes::Find<TouringCar>()->Waypoints;
    for (size_t i = 1; i <= 2 * corners.size(); ++i) {
        const Vec3 corner = corners[i % corners.size()]->Position();
        ASSERT_TRUE(game.RunUntil([&] { return Distance(van->Object().Position(), corner) < 30; }, 40s))
            << i << testing::PrintToString(van->Object().Position());
    }
    EXPECT_GT(HealthOf(*van), 0.9f * van->GetVehicleStatus()->Health.Max);
}

TEST_F(TrafficPlayStreets, TheVanSetsOffAgainAfterItHasGoneBackToItsPool) {
    game.PlacePlayerAt({160, 0.2f, -286});
    ASSERT_TRUE(game.RunUntil([] { return Scenes::Find<Autopilot>() != nullptr; }, 4s));
    const Ref<Vehicle> first = Scenes::Find<Autopilot>()->Object().GetInParents<Vehicle>();
    const Vec3 start = Scenes::Find<TouringCar>()->Object().Position();
    // As when the hero has left it behind at the far end of its round, looking away from where it sets off.
    game.PlacePlayerAt({160, 0.2f, -286}, Yaw(Vec3{160, 0, -286} - start));
    PoolManager::Instance()->ReturnToPool(first->Object());
    game.Wait(1s);
    ASSERT_EQ(Scenes::Find<Autopilot>(), nullptr);

    ASSERT_TRUE(game.RunUntil([] { return Scenes::Find<Autopilot>() != nullptr; }, 15s));
    const Ref<Vehicle> again = Scenes::Find<Autopilot>()->Object().GetInParents<Vehicle>();
    EXPECT_LT(Distance(again->Object().Position(), start), 30);
    game.Wait(3s);
    EXPECT_GT(SpeedOf(*again), 2);
}

}
}
