/*
 * Checks which vehicle stands in the garage after another one is bought and equipped. The tests
 * put the hero on the forecourt, give the garage two seconds to bring out its car, equip a new
 * item and then compare the list from CarsInGarage. They cover a hero standing inside, a restart,
 * a car that the pool has handed out elsewhere, and a vehicle moved out of the garage. Distance
 * from the landmark decides what counts as inside.
 */
#include "TrafficPlay.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemVehicle.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/vehicles/garage/GarageManager.h"
#include "game/world/respawners/ObjectRespawner.h"

using namespace Content;

namespace {

// Eight metres out, beyond the 4 m that CarsInGarage counts as inside.
constexpr Vec3 Forecourt{0, 0.2f, 8};

constexpr int WrenItem = 708, StriderItem = 711;

void BuyAndEquip(const Ref<GameItemVehicle>& vehicle) {
    ShopManager::Instance()->Give(*vehicle, false);
    StuffManager::Instance()->EquipItem(vehicle, true);
}

// Compares prefabs, so each item that carries this model's prefab is given and equipped; with no
// match nothing happens, and the list checked afterwards shows it.
void BuyAndEquip(VehicleList model) {
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        const Ref<GameItemVehicle> car = item.As<GameItemVehicle>();
        if (car && car->VehiclePrefab == Cars::Of(model)) BuyAndEquip(car);
    }
}

// Takes exactly one item, and fails if the id does not belong to a vehicle.
void BuyAndEquip(int id) {
    BuyAndEquip(ItemsManager::Instance()->GetItem(id).As<GameItemVehicle>().OrFail("not a vehicle"));
}

std::vector<VehicleList> CarsInGarage() {
    std::vector<VehicleList> models;
    for (const Ref<DrivableVehicle>& car : Scenes::FindAll<DrivableVehicle>()) {
        const bool inside = Distance(car->Object().Position(), City::At(Landmark::Garage).Position) < 4;
        if (inside) models.push_back(car->VehicleSpecificPrefab->Name);
    }
    return models;
}

}

TEST_F(TrafficPlay, TheGarageSwapsItsCarOnceNobodyStandsInsideAndRemembersIt) {
    using testing::ElementsAre;
    game.PlacePlayerAt(Landmark::Garage, Forecourt);
    game.Wait(2s);
    EXPECT_THAT(CarsInGarage(), ElementsAre(VehicleList::Pipit));
    BuyAndEquip(VehicleList::Drayman);
    EXPECT_THAT(CarsInGarage(), ElementsAre(VehicleList::Drayman));

    // 2.5 m to the side is still inside, so the swap has to wait until the hero is moved back to
    // the forecourt.
    game.PlacePlayerAt(Landmark::Garage, {2.5f, 0, 0});
    BuyAndEquip(VehicleList::Falchion);
    game.Wait(3s);
    EXPECT_THAT(CarsInGarage(), ElementsAre(VehicleList::Drayman));
    game.PlacePlayerAt(Landmark::Garage, Forecourt);
    game.Wait(1s);
    EXPECT_THAT(CarsInGarage(), ElementsAre(VehicleList::Falchion));

    game.RestartInWorld();
    game.PlacePlayerAt(Landmark::Garage, Forecourt);
    game.Wait(2s);
    EXPECT_THAT(CarsInGarage(), ElementsAre(VehicleList::Falchion));
}

TEST_F(TrafficPlay, TheGarageLeavesAloneACarThatWasPooledFromItAndIsNowElsewhere) {
    game.PlacePlayerAt(Landmark::Garage, Forecourt);
    game.Wait(2s);
    const Ref<SceneObject> car = GarageManager::Instance()->MainRespawner->GetControlledObject();
    // Returned and taken again, the same object now stands 10 m from the garage (6 across, 8
    // ahead), while the respawner had it as its own.
    PoolManager::Instance()->ReturnToPool(car);
    const Vec3 elsewhere = City::At(Landmark::Garage).Offset({6, 0.2f, 8});
    ASSERT_EQ(car, &PoolManager::Instance()->GetFromPool(Cars::Of(VehicleList::Pipit), elsewhere).Object());
    game.Wait(0.5s);

    BuyAndEquip(VehicleList::Taxi);
    EXPECT_THAT(CarsInGarage(), testing::ElementsAre(VehicleList::Taxi));
    // The swap must not have taken back the car that it no longer holds.
    EXPECT_TRUE(car->IsActive());
}

// The garage keeps one vehicle out at a time: one that was driven out of it is still the player's, so a new choice
// waits for it to be gone and then stands in the garage within the second.
TEST_F(TrafficPlay, ANewChoiceWaitsForTheOldVehicleDrivenOutOfTheGarageToBeGone) {
    using testing::ElementsAre;
    game.PlacePlayerAt(Landmark::Garage, Forecourt);
    game.Wait(2s);
    BuyAndEquip(StriderItem);
    ASSERT_THAT(CarsInGarage(), ElementsAre(VehicleList::Strider));
    const Ref<SceneObject> strider = GarageManager::Instance()->MainRespawner->GetControlledObject();
    strider->SetPosition(City::At(Landmark::Garage).Offset({0, 0.2f, 25}));
    game.Wait(1s);

    BuyAndEquip(WrenItem);
    game.Wait(3s);
    // The list is empty because the Strider is 25 m away and the Wren has not come yet.
    EXPECT_THAT(CarsInGarage(), ElementsAre());
    EXPECT_TRUE(strider->IsActive());
    PoolManager::Instance()->ReturnToPool(strider);
    game.Wait(1.1s);
    EXPECT_THAT(CarsInGarage(), ElementsAre(VehicleList::Wren));
}
