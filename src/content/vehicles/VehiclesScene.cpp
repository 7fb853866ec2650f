/*
 * Places the vehicles of the city and connects the buttons for getting in and out. No vehicle is
 * put into the scene directly: each place gets a respawner that holds the vehicle's template.
 * Parked vehicles share a list of taken places, so the order in which they are added decides who
 * gets a contested spot. The helipad and the garage have fixed places and do not consult that
 * list. The buttons come last and rely on the player's interactions manager and the control panels
 * being in the scene.
 */
#include "content/city/CityPlaces.h"
#include "content/scenes/Layers.h"
#include "content/screens/Screens.h"
#include "content/screens/controls/ControlPanels.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/bicycles/Bicycles.h"
#include "content/vehicles/helicopters/Helicopters.h"
#include "content/vehicles/motorcycles/Motorcycles.h"
#include "content/vehicles/tanks/Tanks.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/vehicles/garage/GarageManager.h"
#include "game/vehicles/garage/GarageSensor.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Content {
namespace {

// The number of spots that are tried. A spot too near a taken one stays empty, so fewer cars may
// stand there.
constexpr int CarsParkedAboutTown = 70;
// Measured between the spots' positions, whatever the size of the vehicles.
constexpr float RoomBetweenParkedCars = 12;
// Width, height and length of the box that senses a car in the garage.
constexpr Vec3 GarageBay{7, 4, 10};

// Sets up a respawner at the spot, facing the spot's way. The type is a parameter because the
// garage needs a respawner that can be controlled, while the others use the plain one.
template <class Respawner = ObjectRespawner>
Respawner& Park(SceneObject& parent, const Template& car, const Spot& spot) {
    Respawner& respawner =
        parent.AddChild(car.Name() + "Respawner", spot.Position, spot.Rotation()).template Add<Respawner>();
    respawner.ObjectPrefab = car;
    return respawner;
}

// Vehicles with a set place go first and the scattered cars fill what is left; the other way
// round, scattered cars could take the spots near the landmarks.
void AddParkedCars(SceneObject& root) {
    std::vector<Vec3> taken;
    const auto park = [&](const Template& car, const Spot& spot) {
        // A refused spot is not recorded, so it leaves both the list and the choice of the next
        // model unchanged.
        if (std::ranges::any_of(taken,
                                [&](Vec3 other) { return Distance(other, spot.Position) < RoomBetweenParkedCars; }))
            return false;
        taken.push_back(spot.Position);
        Park(root, car, spot);
        return true;
    };
    // Tries the 20 parking spots nearest to the landmark and takes the first with enough room. If
    // all are refused, it logs an error and the city does without that vehicle.
    const auto parkNear = [&](Landmark landmark, const Template& vehicle) {
        constexpr int Choices = 20;
        for (const Spot& spot : City::Nearest(SpotKind::Parking, City::At(landmark).Position, Choices)) {
            if (park(vehicle, spot)) return;
        }
        Log::Error("There is no room to park near {}", EnumName(landmark));
    };

    // Nothing is taken yet, so this one cannot be refused.
    park(Cars::Of(VehicleList::Burgess), City::At(Landmark::StartCar));
    for (const VehicleList model : {VehicleList::Taxi, VehicleList::Pipit, VehicleList::Drayman})
        parkNear(Landmark::StartSquare, Cars::Of(model));
    parkNear(Landmark::Hospital, Cars::Of(VehicleList::Taxi));
    parkNear(Landmark::PoliceStation, Cars::Police());
    parkNear(Landmark::CargoPort, Cars::Of(VehicleList::Drayman));
    parkNear(Landmark::Marina, Cars::Of(VehicleList::Falchion));
    parkNear(Landmark::StartSquare, Motorcycles::Of(VehicleList::Kestrel));
    parkNear(Landmark::Marina, Motorcycles::Of(VehicleList::Bramble));
    parkNear(Landmark::Hospital, Motorcycles::Of(VehicleList::Bramble));
    constexpr std::array BicycleStands{Landmark::StartSquare, Landmark::MetroGardens, Landmark::Beach};
    for (const Landmark landmark : BicycleStands) parkNear(landmark, Bicycles::Of());

    // The bicycles do not count, so that which model a car about town is does not hang on how many bicycles stand.
    const auto civil = Cars::Civil();
    // The count of taken places grows with each car parked, so the models follow one another in
    // turn. If everything above found room, 14 places are taken, 3 of them by bicycles, and the
    // first car is number 11 modulo the number of models. With 8 models that is index 3, then 4,
    // and so on.
    for (const Spot& spot : City::Spread(City::Spots(SpotKind::Parking), CarsParkedAboutTown))
        park(civil[(taken.size() - BicycleStands.size()) % civil.size()], spot);
    // Outside the depot's walls, out of reach of what haunts its yard.
    parkNear(Landmark::Depot, Tanks::Bulwark());
}

/// Across the hospital's pad, so that its tail stays clear of whoever is set down at the pad's edge.
void AddHelipad(SceneObject& root) {
    const Spot pad = City::At(Landmark::Helipad);
    Park(root, Helicopters::Osprey(), {pad.Position, pad.Yaw + 90});
}

void AddGarage(SceneObject& root) {
    const Spot bay = City::At(Landmark::Garage);
    SceneObject& volume = root.AddChild("Garage", bay.Position, bay.Rotation());
    volume.SetLayer(Layer::GarageSensor);
    // The box is centred half its height up, 2 units, so that it stands on the ground instead of
    // being half sunk in it.
    volume.Add<BoxCollider>(GarageBay, Vec3{0, GarageBay.y / 2, 0}).SetTrigger(true);

    GarageManager& garage = volume.Add<GarageManager>();
    // The manager and the sensor must share this one respawner. It hangs on the root rather than
    // on the volume, since `bay` is already a place in the city.
    garage.MainRespawner = Park<ControlableObjectRespawner>(root, Cars::Of(VehicleList::Pipit), bay);
    garage.GarageSensor = volume.Add<GarageSensor>();
    garage.GarageSensor->GarageRespawner = garage.MainRespawner;
}

void LinkButtons(const Scene& scene) {
    // The manager is dereferenced at once, so the hero has to be in the scene before this runs.
    PlayerInteractionsManager& interactions = *scene.Get<PlayerInteractionsManager>();
    SceneObject& getIn = ControlButton(scene, "OnGroundControls/GetInButton");
    interactions.GetInVehicleButton = getIn.Get<Button>();
    interactions.GetInVehicleButton->Clicked.Subscribe(&interactions, &PlayerInteractionsManager::GetIntoVehicle);
    // The icon's image is kept as well as the button, so that the picture can change with the kind
    // of vehicle.
    interactions.GetInIcon = getIn.FindDeep("Icon")->Get<Image>();
    interactions.GetInSprites.Car = Icons::Plain(Icon::Car);
    interactions.GetInSprites.Motorbike = Icons::Plain(Icon::Motorbike);
    interactions.GetInSprites.Bicycle = Icons::Plain(Icon::Bicycle);
    interactions.GetInSprites.Copter = Icons::Plain(Icon::Helicopter);
    interactions.GetInSprites.Tank = Icons::Plain(Icon::Tank);
    // The icons hold no walker; a mech gets the plain way in rather than the picture of the vehicle before it.
    interactions.GetInSprites.Mech = Icons::Plain(Icon::GetIn);
    interactions.GetOutVehicleButton = ControlButton(scene, "Car/GetOutButton").Get<Button>();
    // Every kind's panel has a get-out button of its own; the manager shows the car's, and all of them get out.
    for (const char* panel : {"Car", "Moto", "Bike", "Copter", "Tank"}) {
        // Getting out takes an argument, so it goes through a lambda, unlike getting in. The
        // captured reference is to the manager itself and not to a local, so it outlives this
        // function.
        ControlButton(scene, std::string(panel) + "/GetOutButton")
            .Get<Button>()
            ->Clicked.Subscribe(&interactions, [&interactions] { interactions.GetOutFromVehicle(false); });
    }
}

}

void AddVehicles(Scene& scene) {
    SceneObject& root = scene.Add("Vehicles");
    AddParkedCars(root);
    AddHelipad(root);
    AddGarage(root);
    LinkButtons(scene);
}

}
