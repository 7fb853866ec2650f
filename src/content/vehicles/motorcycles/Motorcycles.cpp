/*
 * Builds the object trees of a rideable motorcycle, its wreck and a meshes-only showpiece, all
 * from one model record looked up by name. BuildMotorcycle assembles the rideable one; its
 * controller and interior are separate shared templates that it only refers to, and AddHull links
 * in the wreck that replaces it when destroyed. The frame and handlebar are built twice, once
 * under the light model and once in the interior, by the same helpers, so the two forms match.
 * Order matters towards the end: the hull gathers the colliders present at that moment, so the
 * side stand has to exist by then and the crash sensor must not.
 */
#include "content/vehicles/motorcycles/Motorcycles.h"

#include "content/characters/Skeleton.h"
#include "content/clips/Riding.h"
#include "content/clips/Stance.h"
#include "content/effects/Explosions.h"
#include "content/effects/Particles.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Simplified.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/CarTemplates.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/motorcycles/MotorcycleMeshes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/characters/helpers/MyCustomIK.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/bike/BikeTrigger.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/vehicles/motorcycle/MotorcycleController.h"
#include "game/vehicles/motorcycle/MotorcycleSpecific.h"

namespace Content {
namespace {

constexpr float Mass = 500;                 ///< What riding gives it anyway.
constexpr float CentreOfMassHeight = 0.3f;  ///< Low, against wheelies.
constexpr float AirDrag = 0.1f;
constexpr float SuspensionTravel = 0.22f;
// How far the weight presses the springs at rest. Of the 0.22 m of travel, 0.14 m is then left for
// bumps.
constexpr float SuspensionSag = 0.08f;
// Below 1, the critical value, so the springs settle quickly but still give a little.
constexpr float DampingRatio = 0.75f;
constexpr float HullBottom = 0.3f;  ///< Clear of the road at full lean.
constexpr float HullHalfWidth = 0.2f;
constexpr float FromSeatToDoor = 0.7f;  ///< Sideways, where the mount clips begin.

/// The door points, on the road at either side of the seat: the right one first.
std::vector<Vec3> DoorPoints(const MotorcycleModel& model) {
    // With the seat at z = -0.2 the right point is (0.7, 0, -0.2), and the third entry below comes
    // out at (-1, 0, -0.6). The order is part of the contract: AddPoints takes entry 1, the left
    // side, for jumping out.
    const Vec3 right{FromSeatToDoor, 0, model.Seat().z}, left{-FromSeatToDoor, 0, model.Seat().z};
    return {right, left, left + Vec3{-0.3f, 0, -0.4f}, right, left};
}

DrivableVehicle::VehiclePointsContainer AddPoints(SceneObject& root, const MotorcycleModel& model) {
    SceneObject& holder = root.AddChild("Points");
    // The traffic driver's point is on the road at the very front: the default wheelbase and
    // wheels give a length of 2.16 m, so z = 1.08.
    DrivableVehicle::VehiclePointsContainer points{
        .CenterOfMass = holder.AddChild("CenterOfMass", {0, CentreOfMassHeight, 0.05f}),
        .DriverPosition = holder.AddChild("Driver", model.Seat()),
        .TrafficDriverPosition = holder.AddChild("TrafficDriver", {0, 0, model.Length() / 2})};
    for (const Vec3& door : DoorPoints(model)) points.EnterFromPositions.push_back(holder.AddChild("Door", door));
    // Reuses the left door's object instead of adding another. DoorPoints must keep returning at
    // least two points, or at() throws.
    points.JumpOutPosition = points.EnterFromPositions.at(1);
    return points;
}

// Serves both the ridden wheels and the showpiece; `place` is the wheel's centre in the parent's
// space.
MeshRenderer& AddWheelModel(SceneObject& parent, const MotorcycleModel& model, Vec3 place) {
    const MeshPtr& mesh = MotorcycleMeshes::Of(model).Wheel;
    MeshRenderer& wheel = parent.AddChild("WheelModel", place).Add<MeshRenderer>(mesh);
    wheel.DrawDistance = 110;
    // Past a car's nearest level a tyre is a dozen pixels across: the hub's rings are not missed.
    wheel.Levels = {{32, Simplified(mesh, 200)}};
    // The shadow shows little but the outline, so it makes do with an even coarser mesh than the
    // distant level.
    wheel.ShadowMesh = Simplified(mesh, 96);
    return wheel;
}

// Each mount sits above its hub by the length of the spring at rest, and the visible wheel hangs
// back down by the same amount. With the default radius of 0.32 the mount is at 0.46 and the
// wheel's centre at 0.46 - 0.14 = 0.32, so the tyre just meets the road.
SceneObject& AddWheels(SceneObject& root, const MotorcycleModel& model) {
    SceneObject& set = root.AddChild("Wheels");
    SteeringWheels& steering = root.Add<SteeringWheels>();
    const Vec3 hang = Axis::Down * (SuspensionTravel - SuspensionSag);
    for (const bool front : {true, false}) {
        SceneObject& mount = set.AddChild(front ? "FrontWheel" : "RearWheel", model.Hub(front) - hang);
        mount.SetLayer(Layer::Wheel);
        AddWheelModel(mount, model, hang);
        // The rider sits a little behind the middle.
        const float carried = Mass / 2 * (front ? 0.9f : 1.1f);
        // The two shares, 225 and 275, add up to the whole mass. Springs tuned to them sag equally
        // at both ends, so the motorcycle stands level.
        WheelCollider& wheel = mount.Add<WheelCollider>();
        wheel.Radius = model.WheelRadius;
        SetSuspension(wheel, carried, SuspensionTravel, SuspensionSag, DampingRatio);
        wheel.ForwardGrip = 1.1f;
        wheel.SideGrip = front ? 1.25f : 1.35f;
        wheel.PeakSlipAngle = front ? 10 : 6;
        wheel.RollingResistance = 0.015f;
        wheel.SpinInertia = 0.5f;
        mount.Add<SimpleWheelController>().IsBikeWheel = true;
        // The rear wheel is left out of the steering list, so it keeps pointing along the frame.
        if (front) steering.Wheels.push_back(wheel);
    }
    return set;
}

/// Props a parked motorcycle on its left, and folds away while it is ridden: it lives under the light model.
void AddSideStand(SceneObject& simpleModel) {
    // Its foot meets the road at a lean of 18 degrees, more than a rider in traffic leans.
    SceneObject& stand = simpleModel.AddChild("SideStand", {-0.32f, 0.13f, -0.1f});
    stand.SetLayer(Layer::BigDynamic);
    stand.Add<BoxCollider>(Vec3{0.05f, 0.05f, 0.05f});
    stand.Add<MeshRenderer>(Beam({0.18f, 0.25f, 0}, {0, -0.02f, 0}, 0.025f).Paint(Palette::Charcoal).Build());
}

VehicleStatus& AddHull(SceneObject& root, const MotorcycleModel& model) {
    const float half = model.Length() / 2;
    // The box stops 0.15 m short of the length at both ends, so the tyres reach past it and meet a
    // kerb first. Leaning about the line of the tyres, its lower edge would touch the road at a
    // slope of 0.3 / 0.2, about 56 degrees.
    const Bounds hull{{-HullHalfWidth, HullBottom, -half + 0.15f}, {HullHalfWidth, 1.05f, half - 0.15f}};
    VehicleStatus& status = AddVehicleStatus(root, hull, model.Health, {0, 0.75f, 0.1f});
    status.MainCollider->Material.Friction = CarHullFriction;
    status.DestroyReplace = Motorcycles::Wreck(model.Name);
    status.Explosion = Explosions::Wreck();
    // Unlike the hull, the sensors' box spans the full length, reaches down to the road and is
    // more than twice as wide.
    AddVehicleSensors(root, {{-0.45f, 0, -half}, {0.45f, 1.3f, half}});
    return status;
}

/// Straight ahead of the front tyre, and high enough to pass over a kerb.
void AddCrashSensor(SceneObject& root, DrivableMotorcycle& motorcycle, const MotorcycleModel& model) {
    // With the default sizes the centre is at (0, 0.62, 1.15). The box then covers heights 0.42 to
    // 0.82 and starts at z = 1.07, four centimetres ahead of the tyre's front at 1.03.
    const Vec3 ahead = model.Hub(true) + Vec3{0, 0.3f, model.WheelRadius + 0.12f};
    SceneObject& sensor = root.AddChild("CrashSensor", ahead);
    sensor.SetLayer(Layer::CollisionSensor);
    sensor.Add<BoxCollider>(Vec3{0.3f, 0.4f, 0.16f}).SetTrigger(true);
    motorcycle.BikeTrigger = sensor.Add<BikeTrigger>();
    // The component and its object both start switched off, so waking the sensor takes both.
    motorcycle.BikeTrigger->SetEnabled(false);
    sensor.SetActive(false);
}

/// The bar turns about the fork. Its local Z axis runs up the fork and rests at 180 degrees, so that the turn, read
/// back in 0..360, never crosses 0. Under it, "Bars" carries the parts in the motorcycle's own axes.
SceneObject& AddHandlebar(SceneObject& parent, const MotorcycleModel& model) {
    SceneObject& column = parent.AddChild("Column", model.Pivot());
    // With the default sizes the fork drops 0.7 m while running 0.28 m forward, a rake of about 22
    // degrees from the vertical.
    column.SetLocalRotation(LookRotation(-model.ForkAxis(), Axis::Forward));
    SceneObject& helm = column.AddChild("Helm");
    helm.SetLocalRotation(Euler(0, 0, 180));
    SceneObject& bars = helm.AddChild("Bars");
    // Cancels the rest turns of the column and the helm, so the mesh can be modelled in the
    // motorcycle's axes with its origin at the pivot. It is computed once, at rest: a later turn
    // of the helm is not cancelled and swings the bars about the fork.
    bars.SetLocalRotation(Inverse(column.LocalRotation() * helm.LocalRotation()));
    bars.Add<MeshRenderer>(MotorcycleMeshes::Of(model).Handlebar);
    // Callers get the part that turns, not the one with the mesh; BuildInterior finds "Bars" under
    // it by name.
    return helm;
}

/// The seat pose: a "metarig" astride, with the hips on the saddle.
Skeleton AddRidingPose(SceneObject& interior, const MotorcycleModel& model) {
    SceneObject& pose = interior.AddChild("Skeleton", model.Seat());
    const Skeleton skeleton = AddSkeleton(pose);
    ApplyStance(skeleton, Clips::Astride());
    return skeleton;
}

/// Each hand is held where the seat pose has it, on a grip that turns with the bars; each elbow bends outward.
MyCustomIK& AddHands(SceneObject& interior, SceneObject& bars, const Skeleton& pose) {
    // Needs the pose already applied and the bars still straight, because the targets are copied
    // from where the wrists and elbows are now.
    MyCustomIK& hands = interior.Add<MyCustomIK>();
    for (const bool right : {true, false}) {
        const SceneObject& wrist = pose[right ? Bone::RightHand : Bone::LeftHand];
        const SceneObject& elbow = pose[right ? Bone::RightForearm : Bone::LeftForearm];
        const std::string side = right ? "Right" : "Left";
        SceneObject& grip = bars.AddChild(side + "Grip");
        // Set in world space, so the grip matches the wrist whatever the turns of its parents.
        // From then on it follows the bars as their child.
        grip.SetPositionAndRotation(wrist.Position(), wrist.Rotation());
        const Vec3 outward{right ? 0.3f : -0.3f, -0.15f, -0.1f};
        // Hangs from the interior, not the bars, so the elbow's direction stays put while
        // steering. The elbow's world position is used as a local one, which relies on the
        // interior being built at the origin, unturned.
        SceneObject& bend = interior.AddChild(side + "Elbow", elbow.Position() + outward);
        MyCustomIK::Limb& arm = hands.Limbs.emplace_back();
        arm.LimbName = side + "Arm";
        arm.target = grip;
        arm.elbowTarget = bend;
    }
    return hands;
}

// The full-detail side of the motorcycle, with the rider's pose and the sounds. The handlebar and
// the pose have to come before the hands, which tie one to the other.
void BuildInterior(SceneObject& root, const MotorcycleModel& model) {
    const MotorcycleMeshes& meshes = MotorcycleMeshes::Of(model);
    MotorcycleSpecific& interior = root.Add<MotorcycleSpecific>();
    interior.Name = model.Name;
    interior.MaxLength = model.Length();
    interior.MaxHeight = 1.2f;
    interior.MaxWidth = 0.8f;
    interior.HasRadio = false;
    interior.ArrowPosOffset = {0, 2, 0};
    // What traffic rides it with: a car's pull for a motorcycle's weight and a tighter lock.
    interior.PullForce = 130000;
    interior.EngineTorque = 4000;
    interior.RotateForce = 1500;
    interior.SteerMaxAngle = 35;
    interior.BodyRenderers.push_back(meshes.AddPainted(root.AddChild("Frame"), meshes.Frame));

    SceneObject& helm = AddHandlebar(root, model);
    // Relies on AddHandlebar naming this child "Bars"; Find is dereferenced unchecked.
    SceneObject& bars = *helm.Find("Bars");
    interior.Helm = helm;
    interior.FrontWheelPoint = root.AddChild("FrontWheelPoint", model.Hub(true));

    SceneObject& brakeLight = root.AddChild("BrakeLight");
    brakeLight.Add<MeshRenderer>(meshes.BrakeLight).CastsShadow = false;
    // Starts dark; the light is shown by activating the object listed in Taillights.
    brakeLight.SetActive(false);
    interior.Taillights = {brakeLight};

    const Skeleton pose = AddRidingPose(root, model);
    // Both fields share one object, the parent of the root bone, so a change to that pose affects
    // both.
    interior.Skeleton = interior.SkeletonDead = pose[Bone::Root].Parent();
    interior.PlayerDriverStatusPosition = model.Seat();
    interior.HandsIKController = AddHands(root, bars, pose);

    interior.EngineSounds = VehicleSounds::EngineLoops(model.Voice);
    interior.GearShiftSound = VehicleSounds::GearShift();
    interior.BrakeSound = VehicleSounds::Screech();
    interior.PitchOffset = 0.3f;
}

void BuildMotorcycle(SceneObject& root, const MotorcycleModel& model) {
    root.SetLayer(Layer::BigDynamic);
    RigidBody& body = root.Add<RigidBody>(Mass);
    body.Drag = AirDrag;
    body.AngularDrag = 1.5f;
    root.Add<BlobShadow>().Size = Vec2{0.9f, model.Length()} * 1.2f;

    DrivableMotorcycle& motorcycle = root.Add<DrivableMotorcycle>();
    motorcycle.MaxSpeed = model.MaxSpeed;
    motorcycle.Acceleration = model.Acceleration;
    // One metre: the distance to the door points and 0.3 m to spare.
    motorcycle.ExitLeftMinDistance = motorcycle.ExitRightMinDistance = FromSeatToDoor + 0.3f;
    // The name carries no model and the builder captures nothing, so one controller template
    // serves all motorcycles. Anything that differs by model belongs in the interior or on the
    // motorcycle itself.
    motorcycle.VehicleControllerPrefab = Template::Shared("MotorcycleController", [](SceneObject& object) {
        MotorcycleController& controller = object.Add<MotorcycleController>();
        controller.ConfigName = "Bike";
        controller.EngineAudioSource = AddVehicleSpeaker(object, "Engine", 0.75f);
        controller.BrakeAudioSource = AddVehicleSpeaker(object, "Brakes", 0.5f);
        controller.ScratchParticles = ScrapeSparksTemplate();
        controller.standartFrictionMaterial.Friction = CarHullFriction;
    });
    // The builder holds the model by reference, so the record must outlive the template. A
    // temporary copy passed to BuildMotorcycle would leave it dangling.
    motorcycle.VehicleSpecificPrefab = Template::Shared(
        EnumName(model.Name) + "Interior", [&model](SceneObject& interior) { BuildInterior(interior, model); });
    motorcycle.VehiclePoints = AddPoints(root, model);
    motorcycle.SoundsPrefab = root.Add<VehicleSound>();
    // The same loops as in the interior, so the engine's voice stays the same in both forms.
    motorcycle.SoundsPrefab->EngineSounds = VehicleSounds::EngineLoops(model.Voice);

    const MotorcycleMeshes& meshes = MotorcycleMeshes::Of(model);
    motorcycle.SimpleModel = root.AddChild("SimpleModel");
    motorcycle.BodyRenderers = {meshes.AddPainted(*motorcycle.SimpleModel, meshes.Frame)};
    motorcycle.Helm = AddHandlebar(*motorcycle.SimpleModel, model);
    AddSideStand(*motorcycle.SimpleModel);
    motorcycle.BodyMaterials = meshes.Paints;
    motorcycle.Tuning = false;  // Each model keeps its first paint.
    motorcycle.Wheels = AddWheels(root, model);

    VehicleStatus& status = AddHull(root, model);
    // Inactive objects are included so that a collider that is switched off now is still listed.
    // Those on the status's own object are skipped, as the hull is already its main collider.
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Inactive::Include)) {
        if (&collider->Object() != &status.Object()) status.AdditionalColliders.push_back(collider);
    }
    // Added after the sweep above, which keeps this trigger out of the additional colliders.
    AddCrashSensor(root, motorcycle, model);
}

}

// The suffix keeps this template apart from the interior, wreck and showpiece of the same model.
// The builder captures the name by value and looks the model up when it runs.
TemplateOf<DrivableVehicle> Motorcycles::Of(VehicleList name) {
    return Template::Shared(EnumName(name) + "Motorcycle",
                            [name](SceneObject& root) { BuildMotorcycle(root, MotorcycleNamed(name)); });
}

std::vector<TemplateOf<DrivableVehicle>> Motorcycles::All() {
    std::vector<TemplateOf<DrivableVehicle>> all;
    for (const MotorcycleModel& model : MotorcycleModels()) all.push_back(Of(model.Name));
    return all;
}

// It has no wheel colliders to stand on, so its box reaches down to y = 0, where the living hull
// stops at 0.3.
Template Motorcycles::Wreck(VehicleList name) {
    return Template::Shared(EnumName(name) + "Wreck", [name](SceneObject& wreck) {
        const MotorcycleModel& model = MotorcycleNamed(name);
        const float half = model.Length() / 2;
        wreck.SetLayer(Layer::BigDynamic);
        wreck.Add<MeshRenderer>(MotorcycleMeshes::Of(model).Wreck);
        AddBox(wreck, {{-0.25f, 0, -half + 0.1f}, {0.25f, 0.95f, half - 0.1f}});
        RigidBody& body = wreck.Add<RigidBody>(700);
        body.AngularDrag = 0.6f;
        // Caps the tumbling when the explosion throws it.
        body.MaxAngularSpeed = 4;
        wreck.Add<DestroyedCar>();
        AddWreckBlaze(wreck, {0, 0.6f, 0}, 0.8f);
    });
}

Template Motorcycles::Showpiece(VehicleList name) {
    return Template::Shared(EnumName(name) + "Showpiece", [name](SceneObject& root) {
        const MotorcycleModel& model = MotorcycleNamed(name);
        const MotorcycleMeshes& meshes = MotorcycleMeshes::Of(model);
        meshes.AddPainted(root, meshes.Whole);
        // There are no springs here, so the wheels go straight to their hubs, without the offset
        // that AddWheels needs.
        for (const bool front : {true, false}) AddWheelModel(root, model, model.Hub(front));
    });
}

}
