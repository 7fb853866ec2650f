#include "content/traffic/Traffic.h"

#include "content/city/CityLayout.h"
#include "content/city/maps/RoadMaps.h"
#include "content/scenes/Layers.h"
#include "content/traffic/Drivers.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/motorcycles/Motorcycles.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/TouringCar.h"
#include "game/vehicles/transformer/TransformerAutopilot.h"
#include "game/world/traffic/TrafficManager.h"
#include "game/world/traffic/VehicleDriversWeight.h"

namespace Content {
namespace {

struct Neighbourhood {
    const char* Name;
    Vec2 Middle;
    std::vector<std::pair<Crowd, float>> Percentages;
};

/// Shares a weight evenly among the templates.
template <class Templates>
void AddEvenly(PrefabDistribution& distribution, const Templates& templates, float percent = 100) {
    for (const Template& prefab : templates) distribution.Chances.push_back({prefab, percent / templates.size()});
}

SceneObject& AddNeighbourhoods(SceneObject& parent) {
    using enum Crowd;
    // Only crowds whose standing with the hero lets them walk calmly: the traffic hands one of a hostile crowd the
    // hero as his target wherever it puts him, often a hundred metres off and out of sight, and he hunts the hero
    // from there. The green gang keeps to its yard in the docks.
    // clang-format off
    const Neighbourhood neighbourhoods[] = {
        {"Square",      { -10,  -10}, {{Civilian, 88}, {Police, 12}}},
        {"Old harbour", {  10, -210}, {{Civilian, 55}, {Police,  5}, {RedGang, 40}}},
        {"Downtown",    { 190,  190}, {{Civilian, 65}, {Police, 15}, {PurpleGang, 20}}},
        {"Gardens",     {-210,  160}, {{Civilian, 97}, {Police,  3}}},
        {"Docks",       { 230, -230}, {{Civilian, 65}, {PurpleGang, 35}}},
        {"Park",        {-210,  -90}, {{Civilian, 95}, {Police,  5}}},
    };
    // clang-format on
    SceneObject& markers = parent.AddChild("CiviliansWeightPoints");
    for (const Neighbourhood& place : neighbourhoods) {
        auto& marker = markers.AddChild(place.Name, City::AtHeight(place.Middle)).Add<CivilianWeightObject>();
        for (const auto& [crowd, percent] : place.Percentages)
            AddEvenly(marker.Distribution, People::All(crowd), percent);
    }
    return markers;
}

VehicleDriversWeight& AddDrivers(SceneObject& root) {
    VehicleDriversWeight& drivers = root.Add<VehicleDriversWeight>();
    const auto seat = [&](const Template& car, Crowd crowd) {
        AddEvenly(drivers.VehicleDistributions.emplace_back(car).Distribution, Drivers::Puppets(crowd));
    };
    for (const Template& car : Cars::Civil()) seat(car, Crowd::Civilian);
    for (const Template& motorcycle : Motorcycles::All()) {
        AddEvenly(drivers.VehicleDistributions.emplace_back(motorcycle).Distribution, Drivers::Riders(Crowd::Civilian));
    }
    seat(Cars::Police(), Crowd::Police);
    drivers.DefaultDriver = Drivers::Puppets(Crowd::Civilian).front();
    return drivers;
}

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
    traffic.RacerAutopilotPrefab = Drivers::Autopilot();
    traffic.VehiclesPrefab = Cars::Civil();
    for (const TemplateOf<DrivableVehicle>& motorcycle : Motorcycles::All())
        traffic.VehiclesPrefab.push_back(motorcycle);
    traffic.CopVehiclesPrefab = {Cars::Police()};
    traffic.TransformerAutopilotPrefab = Drivers::RobotAutopilot();
    traffic.TransformerVehiclesPrefab = {Cars::RoadRobotCar()};
    traffic.OnlyPlayerVehicles.push_back(Cars::RobotCar());
    // Below a second: robot cars hunt the hero only in the depot's yard, where he goes looking for them, so that the
    // streets of a new game are not patrolled by a foe that fells a hero of the first levels.
    traffic.TransformerSpawnCooldown = 0;
    traffic.TransformersMaxCountOnHighLevel = 3;
    traffic.CiviliansWeightPoints = AddNeighbourhoods(root);
    traffic.VehicleDriversWeight = AddDrivers(root);
    AddWharfTour(scene, traffic.VehicleDriversWeight->DefaultDriver);
}

}
