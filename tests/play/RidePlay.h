#pragma once

#include "content/city/CityPlaces.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/bicycles/Bicycles.h"
#include "content/vehicles/motorcycles/Motorcycles.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/ai/TouringCar.h"
#include "game/vehicles/bike/BikeController.h"
#include "game/vehicles/bike/DrivableBike.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/vehicles/motorcycle/MotorcycleController.h"
#include "game/world/traffic/TrafficManager.h"
#include "support/HeroPlayTest.h"

/// Two-wheelers on the streets, or on a bare slab high above them, without offers of help.
class RidePlay : public HeroPlayTest {
protected:
    using Motorcycle = Game::DrivableMotorcycle;

    static Game::PlayerInteractionsManager& Interactions() { return *Game::PlayerInteractionsManager::Instance(); }
    static Game::Player& Hero() { return *Interactions().Player(); }

    /// A place on a slab high above the city, with no traffic to share its pools.
    static Content::Spot OpenGround() {
        Game::TrafficManager::Instance()->AllowSpawnTraffic(false);
        Engine::Scenes::Find<Game::TouringCar>(Engine::Inactive::Include)->SetEnabled(false);
        constexpr float Height = 200;
        Engine::SceneObject& slab = Engine::SceneObject::Create("Slab");
        slab.SetLayer(Content::Layer::Terrain);
        slab.Add<Engine::BoxCollider>(Engine::Vec3{900, 2, 900}, Engine::Vec3{0, Height - 1, 0});
        return {{0, Height, -200}};
    }

    static void AddWall(Engine::Vec3 position, Engine::Vec3 size) {
        Engine::SceneObject& wall = Engine::SceneObject::Create("Wall");
        wall.SetLayer(Content::Layer::SimpleStaticObject);
        wall.Add<Engine::BoxCollider>(size, position);
    }

    /// Also brings the player, who stands by its right side.
    Motorcycle& ParkAt(Content::Spot spot, Game::VehicleList model = Game::VehicleList::Kestrel) {
        game.PlacePlayerAt(spot.Offset({1.6f, 0, 0}), spot.Yaw);
        game.Wait(2.5s);
        Game::DrivableVehicle& vehicle =
            Game::PoolManager::Instance()->GetFromPool(Content::Motorcycles::Of(model), spot.Position, spot.Rotation());
        game.Wait(0.5s);
        return *vehicle.Object().Get<Motorcycle>();
    }

    /// Returns when the rider holds the bars and may get off again.
    void GetOn() {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
        game.Tap("GetInButton");
        ASSERT_TRUE(
            game.RunUntil([&] { return game.CanTap("Moto/GetOutButton") && Interactions().IsPossibleGetOut(); }, 9s));
    }

    /// Also brings the player, who stands by its left side.
    Game::DrivableBike& ParkBicycleAt(Content::Spot spot) {
        game.PlacePlayerAt(spot.Offset({-1.4f, 0, 0}), spot.Yaw);
        game.Wait(2.5s);
        Game::DrivableVehicle& vehicle =
            Game::PoolManager::Instance()->GetFromPool(Content::Bicycles::Of(), spot.Position, spot.Rotation());
        game.Wait(0.5s);
        return *vehicle.Object().Get<Game::DrivableBike>();
    }

    /// Returns once the rider is seated and has the pedals.
    void GetOnBicycle(Game::DrivableBike& bike) {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
        game.Tap("GetInButton");
        ASSERT_TRUE(game.RunUntil(
            [&] {
                const auto controller = bike.controller.As<Game::BikeController>();
                return controller && !controller->crashed && Interactions().IsPossibleGetOut();
            },
            9s));
    }

    static Game::BikeController& Controller(Game::DrivableBike& bike) {
        return *bike.controller.As<Game::BikeController>();
    }

    static Game::MotorcycleController& Controller(Motorcycle& motorcycle) {
        return *motorcycle.controller.As<Game::MotorcycleController>();
    }
};
