/*
 * Builds the bicycle as a template: a rigid body on two sprung wheels, with a frame mesh, points
 * for getting on and off, a hidden rider skeleton, a hull that takes damage and a sensor for
 * crashes. The shape constants share one set of axes, origin on the road and z forward, and the
 * meshes, wheels, rider measures and shadow are derived from them. BuildBicycle adds the parts to
 * one root and hands them to its DrivableBike; the colliders are gathered near the end, just
 * before the crash sensor joins. Meshes and the rider's graph are made once and shared.
 */
#include "content/vehicles/bicycles/Bicycles.h"

#include "content/characters/Skeleton.h"
#include "content/clips/Riding.h"
#include "content/clips/Stance.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/CarTemplates.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/bicycles/BicycleRider.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/bike/BikeAnimatorController.h"
#include "game/vehicles/bike/BikeController.h"
#include "game/vehicles/bike/BikeTrigger.h"
#include "game/vehicles/bike/DrivableBike.h"

namespace Content {
namespace {

constexpr float Mass = 500;                 ///< What riding gives it anyway.
constexpr float CentreOfMassHeight = 0.2f;  ///< Low, against wheelies.
constexpr float MaxSpeed = 32;              ///< km/h.
constexpr float Health = 300;
constexpr float WheelRadius = 0.34f;
// The hubs stand at z = 0.52 and -0.52, so with the wheels' radius the bicycle is 2 * (0.52 +
// 0.34) = 1.72 long, the figure behind its shadow and MaxLength.
constexpr float HalfWheelbase = 0.52f;
constexpr float SuspensionTravel = 0.12f;
constexpr float SuspensionSag = 0.04f;
constexpr float DampingRatio = 0.8f;
// Sets the door points, the exit distance and the rider's SideStep together, so that getting on
// starts where the door point is.
constexpr float FromSeatToDoor = 0.6f;
// The hips' place and the origin of the rider's skeleton. Moving it shifts the seat, the driver
// points and the positions in Measures with it.
constexpr Vec3 Saddle{0, 0.98f, -0.2f};
constexpr Vec3 BottomBracket{0, 0.32f, 0};
constexpr Vec3 HeadTop{0, 0.95f, 0.4f};
constexpr Vec3 HeadBottom{0, 0.72f, 0.44f};
constexpr Vec3 BarMiddle{0, 1.08f, 0.36f};
constexpr float CrankLength = 0.16f;

Vec3 Hub(bool front) {
    return {0, WheelRadius, front ? HalfWheelbase : -HalfWheelbase};
}

/// A tall, thin frame in one bright colour between two large thin wheels: the outline tells it from a motorcycle.
MeshPtr FrameMesh() {
    // Built on the first call and kept, so the light model, the interior and the showpiece draw
    // the same mesh.
    static const MeshPtr mesh = [] {
        constexpr float Tube = 0.022f;
        // The tubes stop under the hips' point, at y = 0.92, and a thin iron post fills the gap up
        // to the saddle.
        const Vec3 seatTop = Saddle + Vec3{0, -0.06f, 0.02f};
        Shape frame = Rod(BottomBracket, seatTop, Tube).Paint(Palette::Red);
        frame.Add(Rod(BottomBracket, HeadBottom, Tube * 1.2f).Paint(Palette::Red));
        frame.Add(Rod(seatTop + Vec3{0, -0.06f, 0}, HeadTop, Tube).Paint(Palette::Red));
        frame.Add(Rod(HeadBottom, HeadTop, Tube * 1.3f).Paint(Palette::Red));
        // The stays and the fork run in pairs, 0.06 to either side of the middle, which leaves
        // room between them for a tyre 0.04 thick.
        for (const float side : {-0.06f, 0.06f}) {
            const Vec3 rear = Hub(false) + Vec3{side, 0, 0};
            frame.Add(Rod(BottomBracket + Vec3{side, 0, 0}, rear, Tube * 0.8f).Paint(Palette::Red));
            frame.Add(Rod(seatTop + Vec3{side, -0.04f, 0}, rear, Tube * 0.8f).Paint(Palette::Red));
            frame.Add(
                Rod(HeadBottom + Vec3{side, 0, 0}, Hub(true) + Vec3{side, 0, 0}, Tube * 0.8f).Paint(Palette::Iron));
        }
        frame.Add(Rod(HeadTop, BarMiddle, Tube).Paint(Palette::Iron));
        frame.Add(
            Rod(BarMiddle + Vec3{-0.3f, 0, -0.04f}, BarMiddle + Vec3{0.3f, 0, -0.04f}, Tube).Paint(Palette::Iron));
        // The grips carry on from the ends of the bar, from x = 0.3 to 0.3 * 1.25 = 0.375;
        // Measures sets the rider's hand at 0.33, between the two.
        for (const float side : {-0.3f, 0.3f})
            frame.Add(Rod(BarMiddle + Vec3{side, 0, -0.04f}, BarMiddle + Vec3{side * 1.25f, 0, -0.04f}, Tube * 1.6f)
                          .Paint(Palette::Charcoal));
        frame.Add(Rod(seatTop, Saddle, Tube * 0.8f).Paint(Palette::Iron));
        frame.Add(Box({0.14f, 0.05f, 0.26f}, 0.02f).Move(Saddle + Vec3{0, 0, 0.02f}).Paint(Palette::Charcoal));
        frame.Add(
            Cylinder(0.09f, 0.02f, 16).Turn({0, 0, 90}).Move(BottomBracket + Vec3{0.07f, 0, 0}).Paint(Palette::Iron));
        // Here side picks left or right and also down or up: the right pedal is at the top, y =
        // 0.32 + 0.16 = 0.48, and the left one at the bottom, y = 0.16, half a turn apart.
        for (const float side : {-1.f, 1.f}) {
            const Vec3 pedal = BottomBracket + Vec3{side * 0.1f, side * CrankLength, 0};
            frame.Add(Rod(BottomBracket + Vec3{side * 0.08f, 0, 0}, pedal, Tube * 0.8f).Paint(Palette::Iron));
            frame.Add(Box({0.1f, 0.02f, 0.07f}).Move(pedal + Vec3{side * 0.05f, 0, 0}).Paint(Palette::Charcoal));
        }
        return frame.Build();
    }();
    return mesh;
}

MeshPtr WheelMesh() {
    static const MeshPtr mesh = [] {
        // The ring's middle radius is 0.32 and its tube 0.02, so the tread reaches exactly
        // WheelRadius, the radius that the wheel collider rolls on. The quarter turn lays the axle
        // along x.
        Shape wheel = Torus(WheelRadius - 0.02f, 0.02f, 28, 6).Turn({0, 0, 90}).Paint(Palette::Rubber);
        wheel.Add(Torus(WheelRadius - 0.05f, 0.01f, 28, 4).Turn({0, 0, 90}).Paint(Palette::Iron));
        Shape spoke = Rod({0, 0, 0}, {0, WheelRadius - 0.05f, 0}, 0.004f, 3).Paint(Palette::Pavement);
        // Repeated about the axle before it joins the wheel, so that the tyre and the rim are not
        // copied with it.
        spoke.RepeatAround(12, {1, 0, 0});
        wheel.Add(spoke);
        wheel.Add(Cylinder(0.03f, 0.1f, 8).Turn({0, 0, 90}).Paint(Palette::Iron));
        return wheel.Build();
    }();
    return mesh;
}

DrivableVehicle::VehiclePointsContainer AddPoints(SceneObject& root) {
    SceneObject& holder = root.AddChild("Points");
    DrivableVehicle::VehiclePointsContainer points{
        .CenterOfMass = holder.AddChild("CenterOfMass", {0, CentreOfMassHeight, 0}),
        .DriverPosition = holder.AddChild("Driver", Saddle),
        .TrafficDriverPosition = holder.AddChild("TrafficDriver", Saddle)};
    // Both stand on the road level with the saddle, at x = -0.6 and 0.6.
    const Vec3 left{-FromSeatToDoor, 0, Saddle.z}, right{FromSeatToDoor, 0, Saddle.z};
    for (const Vec3& door : {left, right, left, right, left})
        points.EnterFromPositions.push_back(holder.AddChild("Door", door));
    // Jumping off shares the first entry, so the left side has to stay first in the list for the
    // rider to land there.
    points.JumpOutPosition = points.EnterFromPositions.at(0);
    return points;
}

SceneObject& AddWheels(SceneObject& root) {
    SceneObject& set = root.AddChild("Wheels");
    SteeringWheels& steering = root.Add<SteeringWheels>();
    // At rest the wheel hangs 0.12 - 0.04 = 0.08 below its mount. The mount is raised by that
    // much, to y = 0.42, and the model is lowered by it again, which brings the model's centre
    // back to the hub at 0.34.
    const Vec3 hang = Axis::Down * (SuspensionTravel - SuspensionSag);
    for (const bool front : {true, false}) {
        SceneObject& mount = set.AddChild(front ? "FrontWheel" : "RearWheel", Hub(front) - hang);
        mount.SetLayer(Layer::Wheel);
        mount.AddChild("WheelModel", hang).Add<MeshRenderer>(WheelMesh()).DrawDistance = 90;
        // The two wheels share the weight evenly, so each spring is set for 500 / 2 = 250.
        const float carried = Mass / 2;
        WheelCollider& wheel = mount.Add<WheelCollider>();
        wheel.Radius = WheelRadius;
        SetSuspension(wheel, carried, SuspensionTravel, SuspensionSag, DampingRatio);
        wheel.ForwardGrip = 1.1f;
        wheel.SideGrip = 1.3f;
        wheel.PeakSlipAngle = 8;
        wheel.RollingResistance = 0.01f;
        wheel.SpinInertia = 0.3f;
        mount.Add<SimpleWheelController>().IsBikeWheel = true;
        // Only the front wheel goes into the steering's list; the rear one keeps its direction.
        if (front) steering.Wheels.push_back(wheel);
    }
    return set;
}

/// Ahead of the front tyre and above kerb height.
void AddCrashSensor(SceneObject& root, DrivableBike& bike) {
    SceneObject& sensor = root.AddChild("CrashSensor", Hub(true) + Vec3{0, 0.3f, WheelRadius + 0.1f});
    sensor.SetLayer(Layer::CollisionSensor);
    sensor.Add<BoxCollider>(Vec3{0.3f, 0.4f, 0.14f}).SetTrigger(true);
    bike.BikeTrigger = sensor.Add<BikeTrigger>();
    // The component and its object both start off, so the trigger works only once both are on.
    bike.BikeTrigger->SetEnabled(false);
    sensor.SetActive(false);
}

RiderMeasures Measures() {
    // Subtracting Saddle below turns places on the bicycle into offsets from the hips: the crank
    // comes out at (0, -0.66, 0.2) and the road at y = -0.98. The head tube is a direction between
    // two points, up and slightly back, so it needs no such shift.
    const Vec3 headTube = HeadTop - HeadBottom;
    return {.Crank = BottomBracket - Saddle,
            .CrankLength = CrankLength,
            .RightGrip = BarMiddle + Vec3{0.33f, 0, -0.04f} - Saddle,
            .SteerPivot = HeadTop - Saddle,
            .SteerAxis = Normalized(headTube),
            .Ground = {0, -Saddle.y, 0},
            .SideStep = FromSeatToDoor};
}

/// A rider astride with his hips on the saddle, hidden: the player's bones take its place while he rides, and the
/// bicycle's animator, switched on only then, poses them.
Ref<SceneObject> AddRider(SceneObject& root) {
    // The skeleton hangs from the saddle because the offsets in Measures are counted from there.
    SceneObject& seat = root.AddChild("Rider", Saddle);
    const Skeleton skeleton = AddSkeleton(seat);
    ApplyStance(skeleton, Clips::Astride());
    // One graph serves all the bicycles, as its measures come from constants. If they ever
    // differed between bicycles, this static would keep those of the first one built.
    static const GraphPtr graph = BicycleRiderGraph(Measures());
    Animator& animator = root.Add<Animator>(graph, HumanoidAvatar());
    // The animator sits on the bicycle's root, so root motion from the rider's clips would move
    // the bicycle itself.
    animator.ApplyRootMotion = false;
    animator.SetEnabled(false);
    return skeleton[Bone::Root];
}

void BuildBicycle(SceneObject& root) {
    root.SetLayer(Layer::BigDynamic);
    RigidBody& body = root.Add<RigidBody>(Mass);
    body.Drag = 0.15f;
    body.AngularDrag = 2;
    root.Add<BlobShadow>().Size = Vec2{0.6f, 2 * (HalfWheelbase + WheelRadius)} * 1.2f;

    DrivableBike& bike = root.Add<DrivableBike>();
    bike.MaxSpeed = MaxSpeed;
    bike.ExitLeftMinDistance = bike.ExitRightMinDistance = FromSeatToDoor + 0.3f;
    bike.VehicleControllerPrefab = Template::Shared("BikeController", [](SceneObject& object) {
        BikeController& controller = object.Add<BikeController>();
        controller.ConfigName = "Bike";
        object.Add<BikeAnimatorController>();
    });
    bike.VehicleSpecificPrefab = Template::Shared("BicycleInterior", [](SceneObject& interior) {
        VehicleSpecific& specific = interior.Add<VehicleSpecific>();
        specific.Name = VehicleList::Wren;
        specific.MaxLength = 2 * (HalfWheelbase + WheelRadius);
        specific.MaxHeight = 1.1f;
        specific.MaxWidth = 0.7f;
        specific.HasRadio = false;
        specific.ArrowPosOffset = {0, 2, 0};
        specific.PlayerDriverStatusPosition = Saddle;
        // The light model is hidden while the bicycle is ridden, so the frame comes with the interior too.
        interior.Add<MeshRenderer>(FrameMesh()).DrawDistance = 110;
    });
    bike.VehiclePoints = AddPoints(root);
    bike.SimpleModel = root.AddChild("SimpleModel");
    bike.SimpleModel->Add<MeshRenderer>(FrameMesh()).DrawDistance = 110;
    bike.Wheels = AddWheels(root);
    bike.metarig = AddRider(root);
    bike.DriverStatPoint = root.AddChild("DriverStatPoint", Saddle);

    // The box starts at y = 0.45, clear of the road, so the bicycle stands on its springs and not
    // on its hull.
    const Bounds hull{{-0.15f, 0.45f, -0.6f}, {0.15f, 1.05f, 0.6f}};
    VehicleStatus& status = AddVehicleStatus(root, hull, Health);
    status.MainCollider->Material.Friction = CarHullFriction;
    AddVehicleSensors(root, {{-0.4f, 0, -0.9f}, {0.4f, 1.2f, 0.9f}});
    // Finds only what is already under the root, so the wheels, the rider and the sensors have to
    // be added first. Colliders on the status's own object are passed over.
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Inactive::Include)) {
        if (&collider->Object() != &status.Object()) status.AdditionalColliders.push_back(collider);
    }
    // Has to come after the loop above, which includes inactive objects and would list the
    // sensor's box among the additional colliders.
    AddCrashSensor(root, bike);
}

}

TemplateOf<DrivableVehicle> Bicycles::Of() {
    return Template::Shared("Bicycle", [](SceneObject& root) { BuildBicycle(root); });
}

Template Bicycles::Showpiece() {
    return Template::Shared("BicycleShowpiece", [](SceneObject& root) {
        root.Add<MeshRenderer>(FrameMesh());
        // There is no suspension here, so the wheels go straight to the hubs, where AddWheels
        // brings its models at rest.
        for (const bool front : {true, false}) root.AddChild("Wheel", Hub(front)).Add<MeshRenderer>(WheelMesh());
    });
}

}
