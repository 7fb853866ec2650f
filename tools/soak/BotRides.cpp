// The bot's rides: every kind of vehicle that the city has, and the robot that folds into a car.

#include "Bot.h"
#include "Reach.h"
#include "content/catalogue/Catalogue.h"
#include "content/city/CityPlaces.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/bike/DrivableBike.h"
#include "game/vehicles/car/DrivableCar.h"
#include "game/vehicles/helicopter/DrivableHelicopter.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "game/vehicles/mech/DrivableMech.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/vehicles/tank/DrivableTank.h"
#include "game/vehicles/transformer/DrivableCarForTransformer.h"

using namespace Game;
using namespace Reach;

namespace {

struct Kind {
    std::string_view Name;
    bool (*Is)(const DrivableVehicle&);
    /// Where one stands parked; those farther off are not out in the streets.
    Content::Landmark Home;
};

template <class T>
bool Of(const DrivableVehicle& vehicle) {
    return dynamic_cast<const T*>(&vehicle) != nullptr;
}

template <VehicleList Model>
bool Mech(const DrivableVehicle& vehicle) {
    return Of<DrivableMech>(vehicle) && vehicle.VehicleSpecificPrefab && vehicle.VehicleSpecificPrefab->Name == Model;
}

using Content::Landmark;
constexpr Kind Kinds[] = {
    {"car", [](const DrivableVehicle& v) { return Of<DrivableCar>(v) && !Of<DrivableCarForTransformer>(v); },
     Landmark::StartCar},
    {"motorcycle", Of<DrivableMotorcycle>, Landmark::Marina},
    {"bicycle", Of<DrivableBike>, Landmark::MetroGardens},
    {"helicopter", Of<DrivableHelicopter>, Landmark::Helipad},
    {"tank", Of<DrivableTank>, Landmark::Depot},
    {"Strider", Mech<VehicleList::Strider>, Landmark::Depot},
    {"Harvestman", Mech<VehicleList::Harvestman>, Landmark::Depot},
};

PlayerInteractionsManager& Interactions() {
    return *PlayerInteractionsManager::Instance();
}

float HeightAboveGround(Vec3 point) {
    constexpr float Far = 300;
    const auto ground = Physics::Raycast(point, Axis::Down, Far);
    return ground ? point.y - ground->Point.y : Far;
}

}

void Bot::Ride() {
    // The kind ridden least so far, so that every kind comes round.
    const auto rides = [&](const Kind& kind) { return tally.Rides[std::string(kind.Name)]; };
    const int fewest = rides(std::ranges::min(Kinds, {}, rides));
    std::vector<const Kind*> next;
    for (const Kind& kind : Kinds) {
        if (rides(kind) == fewest) next.push_back(&kind);
    }
    const Kind& kind = *random.Pick(next);
    const auto nearest = [&] {
        // One that stands, as a car going by in the traffic is seldom caught on foot.
        return NearestTo<DrivableVehicle>(game.PlayerPosition(), [&](DrivableVehicle& each) {
            const Ref<RigidBody> body = each.MainRigidbody();
            return each.Object().IsActive() && kind.Is(each) && (!body || Length(body->Velocity()) < 1);
        });
    };
    // As a player who knows where they are parked heads there.
    if (!nearest()) Travel(Towards(Content::City::At(kind.Home).Position), 25, 200s);
    const Ref<DrivableVehicle> vehicle = nearest();
    const bool there = vehicle && Travel(Following(vehicle), 3, 150s);
    game.Wait(Reaction);
    if (!there || !WaitFor("GetInButton", 2s) || !Try("GetInButton")) return;
    // A story's lines or an advertisement may come up while he climbs in, and hold the game until they are answered.
    const bool aboard = game.RunUntil(
        [&] {
            Dismiss();
            return game.CanTap("GetOutButton") && Interactions().IsPossibleGetOut();
        },
        15s);
    if (!aboard) return;
    ++tally.Rides[std::string(kind.Name)];

    if (kind.Name == "helicopter") {
        FlyHelicopter();
    } else if (Of<DrivableMech>(*vehicle)) {
        // A mech walks by the stick as the hero does, and aims its guns by the view.
        for (int leg = random.Range(1, 4); leg > 0; --leg) {
            RunTo(Towards(PlaceNearby()), 4, 8s);
            Try(random.Chance(0.5f) ? "Fire" : "Fire2");
        }
    } else {
        DriveAbout(random.Range(1, 4));
        if (kind.Name == "tank") Try("Fire");
    }
    StepOut();
}

void Bot::StepOut() {
    // The way out opens only once he has sat down.
    if (!WaitFor("GetOutButton", 10s) || !Try("GetOutButton")) return;
    if (game.RunUntil([] { return !Interactions().inVehicle; }, 8s)) game.Wait(1s);
}

void Bot::FlyHelicopter() {
    const auto helicopter = Interactions().LastDrivableVehicle.As<DrivableHelicopter>();
    if (!helicopter) return;
    const auto flight = [&] { return helicopter->controller.As<HelicopterController>(); };
    // The rotor is up to speed some 10 s after the pilot may step out again; one that is not by then is left, well
    // before the player would have stood still for as long as the watchdog allows.
    constexpr auto SpinUp = 12s;
    if (!game.RunUntil([&] { return flight() && flight()->AvaibleToFly(); }, SpinUp)) return;
    game.Hold("Climb", Duration(random.Range(2.f, 5.f)));
    SetKey("W", true);
    game.Wait(Duration(random.Range(2.f, 6.f)));
    SetKey("W", false);
    if (random.Chance(0.5f)) Try("Fire");
    // Down to the ground again before stepping out.
    for (int tries = 0; tries < 40 && game.CanTap("Descend"); ++tries) {
        if (HeightAboveGround(helicopter->Object().Position()) < 2.5f) break;
        game.Hold("Descend", 0.5s);
    }
    game.Wait(1s);
}

void Bot::DriveAbout(int legs) {
    for (; legs > 0 && game.CanTap("Gas"); --legs) SteerTo(PlaceNearby(), 7s);
}

void Bot::BeTheRobot() {
    const auto robot = [] { return PlayerManager::Instance()->Player->IsTransformer; };
    if (!robot() && !Equip(Content::ItemId::Robot)) return;
    if (!robot() || !Try("Transformation")) return;
    if (!game.RunUntil([] { return Interactions().inVehicle; }, 6s)) return;
    ++tally.Rides["robot"];
    // The folding takes a few seconds before the car drives.
    if (game.RunUntil([&] { return game.CanTap("Gas"); }, 6s)) DriveAbout(random.Range(1, 3));
    if (random.Chance(0.7f)) Try("Transformation");
    game.Wait(4s);
}

bool Bot::Equip(int id) {
    if (!Try("Hud/Shop")) return false;
    ChooseInShop(id);
    ShopManager& shop = *ShopManager::Instance();
    if (!shop.BoughtAlredy(id) && Try("BuyPanel/Buy") && shop.BoughtAlredy(id)) ++tally.Purchases;
    const bool equipped = shop.BoughtAlredy(id) && Try("Equip");
    Try("ShopScreen/Exit");
    game.Wait(1s);
    return equipped;
}
