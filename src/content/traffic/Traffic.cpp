#include "content/traffic/Traffic.h"

#include "content/city/CityLayout.h"
#include "content/city/RoadMaps.h"
#include "content/scenes/Layers.h"
#include "content/traffic/Drivers.h"
#include "content/vehicles/Cars.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/TouringCar.h"
#include "game/world/traffic/TrafficManager.h"
#include "game/world/traffic/VehicleDriversWeight.h"

namespace Content {
namespace {

void AddWharfTour(Scene& scene, Template puppet) {
    const Outline corners = City::WharfCircuit();
    SceneObject& root = scene.Add("WharfTour", City::AtHeight(corners[0], City::PavementLevel));
    root.LookAt(City::AtHeight(corners[1], City::PavementLevel));
    TouringCar& tour = root.Add<TouringCar>();
    tour.Vehicle = Cars::Of(VehicleList::Drayman);
    tour.Pilot = Drivers::Autopilot();
    tour.Puppet = std::move(puppet);
    for (Vec2 corner : corners) {
        tour.Waypoints.push_back(root.AddChild("Waypoint", root.InverseTransformPoint(City::AtHeight(corner))));
    }
}

}

void AddTraffic(Scene& scene) {
    SceneObject& root = scene.Add("Traffic");
    TrafficManager& traffic = root.Add<TrafficManager>();
    traffic.SerializedMapForVehicle = City::RoadMap();
    traffic.SerializedMapForPedestrian = City::SidewalkMap();
    traffic.RoadLineSize = City::LaneWidth;
    traffic.CollisionDetectionLayes = LayerMask::Of(Layer::BigDynamic, Layer::Character);
    traffic.TrafficDriverPrefab = Drivers::Civil();
    traffic.AutopilotPrefab = Drivers::Autopilot();
    traffic.VehiclesPrefab = Cars::Civil();
    traffic.CopVehiclesPrefab = {Cars::Police()};
    traffic.CiviliansWeightPoints = root.AddChild("CiviliansWeightPoints");

    traffic.VehicleDriversWeight = root.Add<VehicleDriversWeight>();
    traffic.VehicleDriversWeight->DefaultDriver =
        Template::Shared("EmptySeat", [](SceneObject& seat) { seat.Add<DummyDriver>(); });
    AddWharfTour(scene, traffic.VehicleDriversWeight->DefaultDriver);
}

}
