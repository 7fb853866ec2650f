#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/vehicles/Cars.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Content;

namespace {

Game::PlayerInteractionsManager& Interactions() {
    return *Game::PlayerInteractionsManager::Instance();
}

/// Parks a car there and seats the hero in it.
Game::DrivableVehicle& DriveFrom(GameDriver& game, const Spot& spot, Game::VehicleList model) {
    Game::HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
    game.PlacePlayerAt(spot.Offset({-2, 0, 0}), spot.Yaw);
    game.Wait(2.5s);
    auto& car = Game::PoolManager::Instance()->GetFromPool(Cars::Of(model), spot.Position, spot.Rotation());
    game.Wait(0.5s);
    EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    EXPECT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, 11s));
    // A first ride in a taxi completes an achievement, whose reward panel holds the game until it is collected.
    game.Wait(0.1s);
    if (game.CanTap("Collect")) game.Tap("Collect");
    EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("GetOutButton") && Interactions().IsPossibleGetOut(); }, 9s));
    return car;
}

}

// North of the ring road's west end the land is a narrow strand, so a driver who runs wide there meets the sea
// within 30 m; posts along the top of every beach stop the car, and a walker passes between them to the water.
TEST_F(FeelPlay, TheSeaHasAnEdgeThatStopsACarButNotAWalker) {
    const struct {
        Spot start;
        Game::VehicleList model;
    } runs[] = {
        {{{-200, 0, 250}, 0}, Game::VehicleList::Falchion},
        {{{-240, 0, 245}, -40}, Game::VehicleList::Taxi},
        {{{-60, 0, -200}, 200}, Game::VehicleList::Drayman},
    };
    for (const auto& [start, model] : runs) {
        SCOPED_TRACE(start.Position.x);
        Game::DrivableVehicle& car = DriveFrom(game, start, model);
        game.Hold("Gas", 5s);
        EXPECT_FALSE(car.DeepInWater || game.Shows("You are drowning."));
        // Stopped on the strand, whose sand lies a few centimetres either side of the sea's level, not sunk in it.
        EXPECT_GT(car.Object().Position().y, -0.5f);
        EXPECT_GT(game.PlayerHealth(), 99);
        game.Tap("GetOutButton");
        game.Wait(2s);
    }

    game.PlacePlayerAt(Vec3{-200, 0, 262}, 0);
    game.Wait(1s);
    game.HoldStick("Move", {0, 1}, 6s);
    EXPECT_TRUE(Interactions().Player()->IsInWater);
    EXPECT_GT(game.PlayerPosition().z, 285);
}

// A new driver runs off the road now and then: from the street at 60 km/h, straight over the kerb into whatever lines
// the pavement, in eight places across the town. The smallest car comes through all eight bumps smoking, not burning.
TEST_F(FeelPlay, TheSmallestCarComesThroughEightBumpsOffTheRoadWithoutCatchingFire) {
    Game::TrafficManager::Instance()->AllowSpawnTraffic(false);
    const std::vector<Spot> pavements = City::Spread(City::Spots(SpotKind::Sidewalk), 8, 1);
    const auto street = [](const Spot& pavement) { return Spot{pavement.Offset({0, 0, 2.5f}), pavement.Yaw}; };
    Game::DrivableVehicle& car = DriveFrom(game, street(pavements.front()), Game::VehicleList::Pipit);
    Game::VehicleStatus& status = *car.GetVehicleStatus();
    int bumps = 0;
    for (const Spot& pavement : pavements) {
        const float before = status.Health.Current;
        const Spot start = street(pavement);
        car.Object().SetPositionAndRotation(start.Position, start.Rotation());
        car.MainRigidbody()->SetVelocity(start.Rotation() * Vec3{0, 0, 60 / 3.6f});
        game.Wait(3s);
        bumps += status.Health.Current < before;
    }
    EXPECT_EQ(bumps, 8);
    EXPECT_TRUE(car.IsLive());
    EXPECT_GT(status.Health.Current, 0.2f * status.Health.Max);
    EXPECT_EQ(Interactions().LastDrivableVehicle, &car);
    EXPECT_TRUE(Interactions().inVehicle);
}
