/*
 * Builds the parts that a car takes on as needed: a detailed interior with working doors, a wreck
 * with loose wheels, and a controller with sounds and sparks. Each public function wraps a builder
 * in a named shared template. The interior's doors depend on matching names and times: clips turn
 * children by name, the graph picks a clip by side and direction, and the clip's length is also
 * the time given for getting out.
 */
#include "content/vehicles/CarTemplates.h"

#include "content/clips/CarSeat.h"
#include "content/effects/Particles.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/CarMeshes.h"
#include "content/vehicles/VehicleKit.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/car/CarController.h"
#include "game/vehicles/car/CarSpecific.h"

namespace Content {
namespace {

constexpr float DoorTime = 3;
constexpr float DoorSwing = 62;

// Names both the door's object and the clip's track, which have to agree for the clip to move the
// door.
std::string DoorName(float side) {
    return side < 0 ? "LeftDoor" : "RightDoor";
}

/// A door waits for the hand of whoever gets in, and stays open long enough for a driver to be dragged out.
ClipPtr DoorClip(float side, bool gettingIn) {
    AnimationClip clip{.Name = DoorName(side) + (gettingIn ? "In" : "Out"), .Length = DoorTime};
    // The sign mirrors the swing, so that both doors open outward from hinges at their front
    // edges.
    const Quat open = Euler(0, -side * DoorSwing, 0);
    const float opens = gettingIn ? 0.22f : 0.01f;
    // Times must rise along the track. Getting in, the door starts to move at 0.22, is open at
    // 0.55, begins to close at 2.3 and is shut at 2.7, within the clip's 3 seconds. Getting out,
    // it is open by 0.34.
    clip.Track(DoorName(side)).Rotation = {
        {0, Quat{}}, {opens, Quat{}}, {opens + 0.33f, open, Easing::Out}, {2.3f, open}, {2.7f, Quat{}, Easing::In}};
    return Share(std::move(clip));
}

GraphPtr BuildDoorGraph() {
    GraphBuilder graph("CarDoors");
    const auto entering = graph.Bool(CarSpecific::EnterInCarAnimatorBool);
    const auto layer = graph.Layer();
    const auto closed = layer.State("Closed");
    for (const float side : {-1.f, 1.f}) {
        const auto opened =
            graph.Trigger(side < 0 ? CarSpecific::LeftDoorOpenTrigger : CarSpecific::RightDoorOpenTrigger);
        for (const bool gettingIn : {true, false}) {
            const auto swing = layer.State(DoorClip(side, gettingIn));
            // Both clips of a side answer to the same trigger, and the bool, taken straight for
            // one and negated for the other, leaves exactly one that fits.
            layer.To(swing).When(opened, gettingIn ? GraphCondition(entering) : !entering).Fade(0.1f).Restart();
            // The clip ends with the door shut, so there is nothing to blend.
            swing.To(closed).After().Fade(0);
        }
    }
    return graph.Build();
}

void AddDoors(SceneObject& root, const CarMeshes& meshes, CarSpecific& interior) {
    // One graph serves every model, as it knows doors by name and not by mesh.
    static const GraphPtr graph = BuildDoorGraph();
    SceneObject& doors = root.AddChild("Doors");
    for (const float side : {-1.f, 1.f}) {
        // Flipping x gives the left hinge. The door's mesh is modelled round that point, so a bare
        // rotation swings it in place.
        SceneObject& door = doors.AddChild(DoorName(side), meshes.RightHinge * Vec3{side, 1, 1});
        interior.BodyRenderers.push_back(meshes.AddPainted(door, side < 0 ? meshes.LeftDoor : meshes.RightDoor));
    }
    // On the parent of both doors, whose names the tracks refer to.
    interior.CarAnimator = doors.Add<Animator>(graph);
    interior.CarAnimator->ApplyRootMotion = false;
    interior.GetOutAnimationTime = DoorTime;
}

void BuildInterior(SceneObject& root, const CarModel& model) {
    const CarMeshes& meshes = CarMeshes::Of(model);
    CarSpecific& interior = root.Add<CarSpecific>();
    interior.Name = model.Name;
    interior.MaxLength = model.Outline.Length;
    interior.MaxWidth = model.Outline.Width;
    interior.MaxHeight = model.Outline.Roof;
    interior.ArrowPosOffset = {0, model.Outline.Roof + 1, 0};

    interior.BodyRenderers.push_back(meshes.AddPainted(root.AddChild("Body"), meshes.WithoutDoors));
    meshes.AddLettering(root);
    AddDoors(root, meshes, interior);
    SceneObject& brakeLights = root.AddChild("BrakeLights");
    brakeLights.Add<MeshRenderer>(meshes.BrakeLights).CastsShadow = false;
    // Dark until something switches the object on.
    brakeLights.SetActive(false);
    interior.Taillights = {brakeLights};

    interior.Skeleton = CarSeat::AddPose(root, model.Seat(), CarSeat::Occupant::Driving);
    // The living and the dead driver are separate poses on the same seat.
    interior.SkeletonDead = CarSeat::AddPose(root, model.Seat(), CarSeat::Occupant::Dead);
    interior.PlayerDriverStatusPosition = model.Seat();

    interior.EngineSounds = VehicleSounds::EngineLoops(model.Voice);
    interior.GearShiftSound = VehicleSounds::GearShift();
    interior.BrakeSound = VehicleSounds::Screech();
    interior.PitchOffset = 0.15f;
}

RigidBody& AddLooseWheel(SceneObject& root, const CarModel& model, float side, bool front) {
    constexpr Color Soot{0.35f, 0.3f, 0.28f};
    SceneObject& wheel = root.AddChild("Wheel", model.Hub(side, front));
    wheel.SetLayer(Layer::SmallDynamic);
    wheel.Add<MeshRenderer>(CarMeshes::Of(model).Wheel(side), Soot);
    // Its flat faces lie 0.05 inside the tyre's radius of 0.35.
    wheel.Add<BoxCollider>(Vec3{0.24f, 0.6f, 0.6f});
    return wheel.Add<RigidBody>(18);
}

void BuildWreck(SceneObject& root, const CarModel& model) {
    const CarOutline& outline = model.Outline;
    root.SetLayer(Layer::BigDynamic);
    root.Add<MeshRenderer>(CarMeshes::Of(model).Wreck);
    // Narrow enough to leave the wheels free.
    const Vec3 corner{outline.Width / 2 - 0.25f, outline.Roof - 0.25f, outline.Nose()};
    // The wheels' boxes begin 0.1 + 0.12 = 0.22 in from the car's side and this one 0.25, which
    // leaves 0.03 between them. Overlapping boxes would shove each other apart at once.
    AddBox(root, {WithY(-corner, 0.2f), corner});
    RigidBody& body = root.Add<RigidBody>(600);
    body.AngularDrag = 0.6f;
    body.MaxAngularSpeed = 4;

    DestroyedCar& wreck = root.Add<DestroyedCar>();
    wreck.WheelPushStrength = 4000;
    // Each side's list gets its front wheel first.
    for (const bool front : {true, false}) {
        wreck.LeftWheels.push_back(AddLooseWheel(root, model, -1, front));
        wreck.RightWheels.push_back(AddLooseWheel(root, model, 1, front));
    }
    AddWreckBlaze(root, {0, 0.8f, 0.5f}, 1.5f);
}

void BuildController(SceneObject& root) {
    CarController& controller = root.Add<CarController>();
    controller.EngineAudioSource = AddVehicleSpeaker(root, "Engine", 0.7f);
    controller.BrakeAudioSource = AddVehicleSpeaker(root, "Brakes", 0.7f);
    controller.ScratchParticles = ScrapeSparksTemplate();
    // The same slipperiness as the hull's own collider.
    controller.standartFrictionMaterial.Friction = CarHullFriction;
}

}

Template CarInteriorTemplate(const CarModel& model) {
    return Template::Shared(EnumName(model.Name) + "Interior",
                            [&model](SceneObject& root) { BuildInterior(root, model); });
}

Template CarWreckTemplate(const CarModel& model) {
    return Template::Shared(EnumName(model.Name) + "Wreck", [&model](SceneObject& root) { BuildWreck(root, model); });
}

Template CarControllerTemplate() {
    // Takes no model: one controller template fits every car.
    return Template::Shared("CarController", BuildController);
}

}
