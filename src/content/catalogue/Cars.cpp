#include "content/vehicles/Cars.h"
#include "content/vehicles/bicycles/Bicycles.h"
#include "content/vehicles/helicopters/Helicopters.h"
#include "content/vehicles/mechs/Mechs.h"
#include "content/vehicles/motorcycles/Motorcycles.h"
#include "content/vehicles/tanks/Tanks.h"

#include "content/catalogue/Shelves.h"
#include "engine/base/Text.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/progression/items/GameItemVehicle.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content::Shelves {

namespace {

struct Row {
    VehicleList Model;
    Offer Terms;
    Icon Feature;
    const char* Boast;
};

// clang-format off
const Row Rows[] = {
    {VehicleList::Pipit,    {701, "Pipit",    Free,        "Yours already: it came with the garage."},     Icon::Right,  "Turns on the spot"},
    {VehicleList::Burgess,  {702, "Burgess",  Cash(3000),  "The saloon that half the island drives."},          Icon::Music,  "Quiet enough for the radio"},
    {VehicleList::Drayman,  {703, "Drayman",  Cash(4500),  "A heavy van that wins every argument.", 2},         Icon::Shield, "Shoves other cars aside"},
    {VehicleList::Taxi,     {704, "Gull cab", Cash(3600),  "Retired from the rank, still bright yellow.", 2},   Icon::Star,   "Easy to find again"},
    {VehicleList::Falchion, {705, "Falchion", Gems(60),    "Low, loud, and gone before the sirens start.", 3},  Icon::Bolt,   "The fastest on the island"},
    {VehicleList::Bramble,  {706, "Bramble",  Cash(2200),  "A scrambler that thuds through any gap.", 2},      Icon::Right,  "Slips between the lanes"},
    {VehicleList::Kestrel,  {707, "Kestrel",  Cash(5200),  "A sports bike that leans hard and pulls harder.", 3}, Icon::Bolt, "Quicker off the line than any car"},
    {VehicleList::Wren,     {708, "Wren",     Cash(400),   "A red town bicycle: slow, honest and quiet.", 1}, Icon::Bicycle, "Pedalled with your stamina"},
    {VehicleList::Osprey,   {709, "Osprey",   Gems(150),   "A gunship with a minigun and two rocket pods.", 5}, Icon::Helicopter, "Hovers steady and lands on any roof"},
    {VehicleList::Bulwark,  {710, "Bulwark",  Gems(150),   "Forty tonnes of argument, give or take.", 8},      Icon::Rocket, "A main gun that finishes cars"},
    {VehicleList::Strider,    {711, "Strider",    Gems(120), "Two legs, two lasers and a box of missiles.", 5},  Icon::Rocket, "Turns a quarter at a touch"},
    {VehicleList::Harvestman, {712, "Harvestman", Gems(150), "Six legs that climb what a car cannot.", 6},       Icon::Eye,    "Its turret follows your eye"},
};
// clang-format on

/// Metres from the turntable's axis that the garage's viewpoint shows whole between the shop's list and its card, at
/// every turn: a saloon's corners.
constexpr float FramedReach = 2.6f;
/// Metres that the garage's camera stands further back for a mech, which is twice as tall as a van, and for whatever
/// reaches beyond a saloon. Further back, it would look out through the showroom's wall.
constexpr float FurtherBack = 4;
/// What the camera frames whole from there.
constexpr float FramedReachFurtherBack = 3.1f;

/// How far the showpiece reaches from its upright axis, which the turntable turns it about.
float ReachOf(const Template& showpiece) {
    const SceneObject& root = showpiece.Prototype();
    float reach = 0;
    for (const Ref<MeshRenderer>& part : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (const Vertex& vertex : part->Mesh->Vertices) {
            const Vec3 point = root.InverseTransformPoint(part->Object().TransformPoint(vertex.Position));
            reach = std::max(reach, Length(Flat(point)));
        }
    }
    return reach;
}

/// A gunship's tail and a tank's gun sweep a wider ring than the camera can frame from inside the showroom, so they
/// stand on the turntable as scale models.
Template TurntableModelOf(const Template& showpiece, float reach) {
    if (reach <= FramedReachFurtherBack) return showpiece;
    const float scale = FramedReachFurtherBack / reach;
    return Template::Shared(showpiece.Name() + "OnTheTurntable", [showpiece, scale](SceneObject& root) {
        showpiece.AddTo(root).SetLocalScale(Vec3(scale));
    });
}

Template ShowpieceOf(VehicleList model) {
    switch (model) {
        case VehicleList::Bramble:
        case VehicleList::Kestrel: return Motorcycles::Showpiece(model);
        case VehicleList::Wren: return Bicycles::Showpiece();
        case VehicleList::Osprey: return Helicopters::Showpiece();
        case VehicleList::Bulwark: return Tanks::Showpiece();
        case VehicleList::Strider:
        case VehicleList::Harvestman: return Mechs::Showpiece(model);
        default: return Cars::Showpiece(model);
    }
}

Template PrefabOf(VehicleList model) {
    switch (model) {
        case VehicleList::Bramble:
        case VehicleList::Kestrel: return Motorcycles::Of(model);
        case VehicleList::Wren: return Bicycles::Of();
        case VehicleList::Osprey: return Helicopters::Osprey();
        case VehicleList::Bulwark: return Tanks::Bulwark();
        case VehicleList::Strider:
        case VehicleList::Harvestman: return Mechs::Of(model);
        default: return Cars::Of(model);
    }
}

/// The figures that mean something for a kind, on bars scaled over every vehicle of the shop. Only cars and
/// motorcycles read their acceleration; a mech walks at the pace of its clips, far below any car's top speed, so it
/// tells its pace in words instead of on the bar.
std::vector<StatAttribute> FiguresOf(VehicleList model) {
    switch (model) {
        case VehicleList::Strider:
        case VehicleList::Harvestman: return {{StatsList::CarHealth}};
        case VehicleList::Wren:
        case VehicleList::Osprey:
        case VehicleList::Bulwark: return {{StatsList::DrivingMaxSpeed}, {StatsList::CarHealth}};
        default: return {{StatsList::DrivingMaxSpeed}, {StatsList::CarAcceleration}, {StatsList::CarHealth}};
    }
}

std::vector<AdditionalFeature> FeaturesOf(VehicleList model, const Template& prefab, Icon feature, const char* boast) {
    std::vector<AdditionalFeature> features{{Icons::Plain(feature), boast}};
    if (Mechs::IsMech(model)) {
        const float pace = prefab.Prototype().Get<DrivableVehicle>()->MaxSpeed;
        features.push_back({Icons::Plain(Icon::Gas), "Strides at " + Format::Fixed(pace, 0) + " km/h"});
    }
    features.push_back({Icons::Plain(Icon::Garage), "Waits in your garage"});
    return features;
}

}

void AddCars(SceneObject& catalogue) {
    SceneObject& shelf = AddShelf(catalogue, ItemsTypes::Vehicle, 700, "Cars", Icon::Car);
    for (const auto& [model, offer, feature, boast] : Rows) {
        const Template showpiece = ShowpieceOf(model);
        auto& car =
            Stock<GameItemVehicle>(shelf, ItemsTypes::Vehicle, offer, PictureOf(showpiece, {.Yaw = 230, .Margin = 0}));
        car.VehiclePrefab = PrefabOf(model);
        car.StatAttributes = FiguresOf(model);
        car.AdditionalFeatures = FeaturesOf(model, car.VehiclePrefab, feature, boast);
        const float reach = ReachOf(showpiece);
        const bool isLarge = Mechs::IsMech(model) || reach > FramedReach;
        car.PreviewVariables = {.PreviewModel = TurntableModelOf(showpiece, reach),
                                .CameraPosition = PreviewCameraPositions::Garage,
                                .AdditionalCameraDistance = isLarge ? FurtherBack : 0,
                                .DummyPosition = PreviewDummyPositions::Garage,
                                .ItemPosition = PreviewItemPositions::Garage};
    }
    StockRobot(shelf);
}

}
