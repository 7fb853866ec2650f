/*
 * Plays the stolen car quest through the real controls: get in, drive into the bay, get out. The
 * quest's task follows whether the hero sits in the car, so leaving it early takes the quest back
 * a step, and the test does that once before the proper delivery.
 */
#include "QuestPlay.h"

#include "content/city/CityPlaces.h"
#include "content/vehicles/Cars.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;
using Content::Landmark;
using Content::Spot;

namespace {

PlayerInteractionsManager& Interactions() {
    return *PlayerInteractionsManager::Instance();
}

}

TEST_F(QuestPlay, ACarIsStolenDrivenToTheGarageAndLeftThereAndGettingOutOnTheWaySendsTheQuestBack) {
    AfterFinishing({"FirstSteps"});
    // Keeps passing cars out of the way of the drive and away from the get-in button.
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    Begin("TobinsCustomer");

    // Outside the bay, facing in.
    const Spot bay = Content::City::At(Landmark::Garage);
    // The spot is 14 units out along the bay's own forward axis, so the half turn points the car
    // back at the bay: a bay yaw of 90 gives 270.
    const Spot outside{bay.Offset({0, 0, 14}), bay.Yaw + 180};
    game.PlacePlayerAt(outside.Offset({-2, 0, 0}), outside.Yaw);
    game.Wait(2.5s);
    DrivableVehicle& car = PoolManager::Instance()->GetFromPool(Content::Cars::Of(VehicleList::Falchion),
                                                                outside.Position, outside.Rotation());
    game.Wait(0.5s);
    const auto getIn = [&] {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
        game.Tap("GetInButton");
        // Waits for the button and for the interaction itself to allow getting out, since the
        // first caller taps GetOutButton straight afterwards.
        ASSERT_TRUE(
            game.RunUntil([&] { return game.CanTap("GetOutButton") && Interactions().IsPossibleGetOut(); }, 9s));
    };

    getIn();
    EXPECT_EQ(TaskOf("TobinsCustomer"), "Park it in Tobin's garage");
    game.Tap("GetOutButton");
    game.Wait(3s);
    EXPECT_EQ(TaskOf("TobinsCustomer"), "Find a Falchion and get in");

    getIn();
    ASSERT_EQ(TaskOf("TobinsCustomer"), "Park it in Tobin's garage");
    game.Hold("Gas", 1.6s);
    // The dialog is the sign that the car has reached the garage. The quest still runs until the
    // hero has left the car.
    ASSERT_TRUE(game.RunUntil([] { return DialogManager::Instance()->IsPlaying(); }, 6s));
    ReadDialogs();
    game.Hold("Brake", 1s);
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return !IsRunning("TobinsCustomer"); }, 6s));
    ReadDialogs();
    Collect();
    EXPECT_TRUE(IsFinished("TobinsCustomer"));
    game.Wait(1s);
    EXPECT_FALSE(car.Object().IsActive());
}
