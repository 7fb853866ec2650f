#pragma once

#include "content/city/CityPlaces.h"
#include "content/vehicles/Cars.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/vehicles/VehicleStatus.h"
#include "support/PlayTest.h"

/// The streets without offers of help, and the means to put a car somewhere and to take it.
class TrafficPlay : public WorldPlayTest {
protected:
    using WorldPlayTest::WorldPlayTest;
    using Vehicle = Game::DrivableVehicle;

    void SetUp() override {
        WorldPlayTest::SetUp();
        Engine::Scenes::Find<Game::HelpfullAdsManager>()->HelpTimerLength = Engine::Infinity;
    }

    static Game::PlayerInteractionsManager& Interactions() { return *Game::PlayerInteractionsManager::Instance(); }
    static Game::Player& Hero() { return *Interactions().Player(); }
    static float HealthOf(Vehicle& car) { return car.GetVehicleStatus()->Health.Current; }

    /// Also brings the player, who stands by its left door.
    Vehicle& ParkAt(Content::Spot spot, Game::VehicleList model = Game::VehicleList::Burgess) {
        game.PlacePlayerAt(spot.Offset({-2, 0, 0}), spot.Yaw);
        game.Wait(2.5s);
        Vehicle& car =
            Game::PoolManager::Instance()->GetFromPool(Content::Cars::Of(model), spot.Position, spot.Rotation());
        game.Wait(0.5s);
        return car;
    }
    Vehicle& ParkAt(Content::Landmark landmark, Game::VehicleList model = Game::VehicleList::Burgess) {
        return ParkAt(Content::City::At(landmark), model);
    }

    /// A first ride in some models (a taxi, a police car) completes an achievement, whose reward panel holds the game
    /// until it is collected.
    void CollectAnAchievement() {
        game.Wait(0.1s);
        if (game.CanTap("Collect")) game.Tap("Collect");
    }

    /// Returns when the player may get out again.
    void GetIn() {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
        game.Tap("GetInButton");
        ASSERT_TRUE(game.RunUntil([] { return Game::PlayerInteractionsManager::Instance()->inVehicle; }, 11s));
        CollectAnAchievement();
        ASSERT_TRUE(
            game.RunUntil([&] { return game.CanTap("GetOutButton") && Interactions().IsPossibleGetOut(); }, 9s));
    }
};
