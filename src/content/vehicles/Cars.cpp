#include "content/vehicles/Cars.h"

#include "content/clips/CarSeat.h"
#include "content/effects/Explosions.h"
#include "content/modelling/Simplified.h"
#include "content/people/People.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/CarMeshes.h"
#include "content/vehicles/CarShapes.h"
#include "content/vehicles/CarTemplates.h"
#include "content/vehicles/VehicleKit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/car/DrivableCar.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "game/vehicles/transformer/DrivableCarForTransformer.h"

namespace Content {
namespace {

constexpr float GroundClearance = 0.28f;  ///< Of the hull: a kerb passes under it, even under braking.
/// Of a crash's damage, what the hull shrugs off. An ordinary bump at 40 to 60 km/h, into a kerb, a lamp, a wall or
/// another car, costs 80 to 150 before it (twice that when the car meets two things at once), so that without it a
/// car of 850 to 1400 caught fire after five to ten of a new driver's bumps, and the smallest was wrecked after four
/// when two of them counted twice. Bullets and blasts are not softened.
constexpr float CrashDefence = 0.6f;
constexpr float CentreOfMassHeight = 0.28f;
/// Above its top speed a car keeps its motor torque, so only drag holds it there.
constexpr float AirDrag = 0.1f;

constexpr float SuspensionTravel = 0.38f;
constexpr float SuspensionSag = 0.18f;
constexpr float DampingRatio = 0.7f;

// The steering lock never shrinks with speed. Soft front tyres spread the bend over the wheel's whole travel and let go
// first; stiff rear ones with grip to spare keep the tail in line.
constexpr float FrontSlipAngle = 16;
constexpr float RearSlipAngle = 6;
constexpr float RearGripMargin = 1.15f;

/// A chaser backs out of trouble at full lock. Any tighter and it pivots against the tree that it has hit, for ever.
constexpr float ChaserSteerLock = 30;

constexpr float WheelDrawDistance = 110;
constexpr float ShellDrawDistance = 220;

/// Calls `add(side, front)` for each of the four.
void ForEachWheel(const std::function<void(float, bool)>& add) {
    for (const bool front : {true, false}) {
        for (const float side : {-1.f, 1.f}) add(side, front);
    }
}

void AddWheelModel(SceneObject& parent, const CarModel& model, float side, Vec3 place) {
    const CarMeshes& meshes = CarMeshes::Of(model);
    MeshRenderer& wheel = parent.AddChild("WheelModel", place).Add<MeshRenderer>(meshes.Wheel(side));
    wheel.DrawDistance = WheelDrawDistance;
    // From where the shell drops its first detail a wheel is a dozen pixels across and its spokes a pixel or two, and
    // four full wheels cost 640 triangles beside its 900 and more than its farthest 300. One mesh for both sides keeps
    // the far ones to one call a model.
    wheel.Levels = {{32, meshes.DistantWheel}};
    // A tyre is as wide either side of its middle, so at 32 triangles the left wheel casts the right one's shadow, and
    // all four share a shadow call.
    wheel.ShadowMesh = Simplified(CarMeshes::Of(model).Wheel(1), 32);
}

void AddStillWheels(SceneObject& parent, const CarModel& model) {
    ForEachWheel([&](float side, bool front) { AddWheelModel(parent, model, side, model.Hub(side, front)); });
}

MeshRenderer& AddShell(SceneObject& object, const CarModel& model) {
    const CarMeshes& meshes = CarMeshes::Of(model);
    meshes.AddLettering(object);
    MeshRenderer& shell = meshes.AddPainted(object, meshes.Whole);
    shell.ShadowMesh = Simplified(meshes.Whole, 900);
    shell.Levels = {{32, shell.ShadowMesh}, {85, Simplified(meshes.Whole, 300)}};
    shell.DrawDistance = ShellDrawDistance;
    return shell;
}

SceneObject& AddWheels(SceneObject& root, const CarModel& model) {
    SceneObject& set = root.AddChild("Wheels");
    SteeringWheels& steering = root.Add<SteeringWheels>();
    const float wheelbase = model.Outline.FrontAxle - model.Outline.RearAxle;
    const Vec3 hang = Axis::Down * (SuspensionTravel - SuspensionSag);
    ForEachWheel([&](float side, bool front) {
        SceneObject& mount = set.AddChild("Wheel", model.Hub(side, front) - hang);
        mount.SetLayer(Layer::Wheel);
        AddWheelModel(mount, model, side, hang);

        const float carried = model.Mass / 2 * (front ? -model.Outline.RearAxle : model.Outline.FrontAxle) / wheelbase;
        WheelCollider& wheel = mount.Add<WheelCollider>();
        wheel.Radius = CarWheelRadius;
        SetSuspension(wheel, carried, SuspensionTravel, SuspensionSag, DampingRatio);
        wheel.SideGrip = model.Grip * (front ? 1 : RearGripMargin);
        wheel.PeakSlipAngle = front ? FrontSlipAngle : RearSlipAngle;
        if (model.Dress == CarDress::Police) wheel.SteerLock = ChaserSteerLock;
        wheel.ForwardGrip = 0.7f;
        wheel.RollingResistance = 0.02f;
        mount.Add<SimpleWheelController>();
        if (front) steering.Wheels.push_back(wheel);
    });
    return set;
}

/// Under the status, so that a crash into it still finds the car's health.
SceneObject& AddStand(SceneObject& status, const CarModel& model) {
    const CarOutline& outline = model.Outline;
    SceneObject& stand = status.AddChild("Stand");
    stand.SetLayer(Layer::BigDynamic);
    AddBox(stand, {{-outline.Width / 2, 0, outline.RearAxle}, {outline.Width / 2, GroundClearance, outline.FrontAxle}});
    AddStillWheels(stand, model);
    stand.SetActive(false);
    return stand;
}

VehicleStatus& AddHull(SceneObject& root, const CarModel& model) {
    const CarOutline& outline = model.Outline;
    const float side = outline.Width / 2, waist = outline.WaistAt(outline.Pillars.front().Foot);
    const Bounds hull{{-side, GroundClearance, -outline.Nose()}, {side, waist, outline.Nose()}};
    VehicleStatus& status = AddVehicleStatus(root, hull, model.Health, {0, waist, outline.FrontAxle + 0.2f});
    status.MainCollider->Material.Friction = CarHullFriction;
    status.Defence.SetValue(DamageType::Collision, CrashDefence);
    status.DestroyReplace = CarWreckTemplate(model);
    status.Explosion = Explosions::Wreck();

    const auto middleOf = [](const CarOutline::Pillar& pillar) { return (pillar.Foot + pillar.Head) / 2; };
    AddBox(status.Object(), {{0.15f - side, waist, middleOf(outline.Pillars.back())},
                             {side - 0.15f, outline.Roof, middleOf(outline.Pillars.front())}});
    AddVehicleSensors(root, {WithY(hull.Min, 0), WithY(hull.Max, outline.Roof)});
    return status;
}

DrivableVehicle::VehiclePointsContainer AddPoints(SceneObject& root, const CarModel& model) {
    SceneObject& holder = root.AddChild("Points");
    DrivableVehicle::VehiclePointsContainer points{
        .CenterOfMass = holder.AddChild("CenterOfMass", {0, CentreOfMassHeight, 0}),
        .DriverPosition = holder.AddChild("Driver", model.Seat()),
        .TrafficDriverPosition = holder.AddChild("TrafficDriver", {0, 0, model.Outline.Nose()})};
    for (const Vec3& door : CarSeat::DoorPoints(model.Seat(), 0))
        points.EnterFromPositions.push_back(holder.AddChild("Door", door));
    points.JumpOutPosition = points.EnterFromPositions.front();
    return points;
}

DrivableCar& AddBody(SceneObject& root, const CarModel& model) {
    if (model.Transforms) return root.Add<DrivableCarForTransformer>();
    return root.Add<DrivableCar>();
}

DrivableCar& BuildCar(SceneObject& root, const CarModel& model) {
    root.SetLayer(Layer::BigDynamic);
    RigidBody& body = root.Add<RigidBody>(model.Mass);
    body.Drag = AirDrag;
    body.AngularDrag = 1.5f;
    BlobShadow& shadow = root.Add<BlobShadow>();
    shadow.Size = Vec2{model.Outline.Width, model.Outline.Length} * 1.3f;

    DrivableCar& car = AddBody(root, model);
    car.MaxSpeed = model.MaxSpeed;
    car.Acceleration = model.Acceleration;
    car.ExitLeftMinDistance = car.ExitRightMinDistance = model.Outline.Width / 2 + 0.8f;
    car.VehicleControllerPrefab = CarControllerTemplate();
    car.VehicleSpecificPrefab = CarInteriorTemplate(model);
    car.VehiclePoints = AddPoints(root, model);
    car.SoundsPrefab = root.Add<VehicleSound>();
    car.SoundsPrefab->EngineSounds = VehicleSounds::EngineLoops(model.Voice);

    car.SimpleModel = root.AddChild("SimpleModel");
    car.BodyRenderers = {AddShell(*car.SimpleModel, model)};
    car.BodyMaterials = CarMeshes::Of(model).Paints;
    car.Tuning = true;
    car.Wheels = AddWheels(root, model);

    VehicleStatus& status = AddHull(root, model);
    car.VehicleSubstrateColider = AddStand(status.Object(), model);
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Inactive::Include)) {
        if (&collider->Object() != &status.Object()) status.AdditionalColliders.push_back(collider);
    }
    if (model.Dress == CarDress::Police) AddSiren(root, RoofLampOf(model.Outline));
    return car;
}

const CarModel& ModelNamed(VehicleList name) {
    const auto model = std::ranges::find(CarModels(), name, &CarModel::Name);
    if (model == CarModels().end()) Fail("There is no car called " + EnumName(name));
    return *model;
}

/// A robot's car form keeps one paint, the robot's own.
void BuildRobotCar(SceneObject& root, std::size_t paint) {
    DrivableCar& car = BuildCar(root, ModelNamed(VehicleList::Shrike));
    car.BodyMaterials = {car.BodyMaterials.at(paint)};
}

}

TemplateOf<DrivableVehicle> Cars::Of(VehicleList name) {
    return Template::Shared(EnumName(name) + "Car", [name](SceneObject& root) { BuildCar(root, ModelNamed(name)); });
}

std::vector<TemplateOf<DrivableVehicle>> Cars::Civil() {
    std::vector<TemplateOf<DrivableVehicle>> cars;
    for (const CarModel& model : CarModels()) {
        if (model.Dress != CarDress::Police && !model.Transforms) cars.push_back(Of(model.Name));
    }
    return cars;
}

TemplateOf<DrivableVehicle> Cars::RobotCar() {
    return Template::Shared("RobotCar", [](SceneObject& root) { BuildRobotCar(root, 0); });
}

TemplateOf<DrivableVehicle> Cars::RoadRobotCar() {
    return Template::Shared("RoadRobotCar", [](SceneObject& root) {
        BuildRobotCar(root, 1);
        root.Add<CarTransformer>().NPCRobotPrefab = People::Robot();
    });
}

Template Cars::Showpiece(VehicleList name) {
    return Template::Shared(EnumName(name) + "Showpiece", [name](SceneObject& root) {
        AddShell(root, ModelNamed(name));
        AddStillWheels(root, ModelNamed(name));
    });
}

}
