/*
 * Builds the templates that put someone at the wheel: a plain traffic driver, two autopilots that
 * share one build function, and puppets seated in cars or astride motorcycles. The public
 * functions pass a build function or lambda to Template::Shared under a name. A puppet refers to a
 * second template for its visible body, and the astride kind of that body also records three
 * steering poses, worked out from the stance clips.
 */
#include "content/traffic/Drivers.h"

#include "content/characters/Humanoid.h"
#include "content/clips/Riding.h"
#include "content/clips/Stance.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/motorcycles/MotorcycleModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Names.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/motorcycle/MotorcicleHandsPositionController.h"
#include "game/vehicles/transformer/TransformerAutopilot.h"
#include "game/world/traffic/TrafficDriver.h"

namespace Content::Drivers {
namespace {

constexpr float EngineVolume = 0.5f;
constexpr float EngineHeardWithin = 45;
constexpr float SeenWithin = 50;

void BuildCivil(SceneObject& root) {
    root.SetLayer(Layer::TrafficSensor);
    root.Add<BoxCollider>(Vec3{2, 1, 2}).SetTrigger(true);
    root.Add<TrafficDriver>().EngineAudioSource = AddVehicleSpeaker(root, "Engine", EngineVolume, EngineHeardWithin);
}

// Pilot has to derive from Game::Autopilot, because the new component is bound to a reference of
// that type and set up through it.
template <class Pilot>
void BuildAutopilot(SceneObject& root) {
    AddVehicleSpeaker(root, "Engine", EngineVolume, EngineHeardWithin);
    Game::Autopilot& pilot = root.Add<Pilot>();
    pilot.DropPassengersBlockingLayer = Masks::Buildings | LayerMask::Of(Layer::BigDynamic);

    SceneObject& navigator = root.AddChild("Navigator");
    pilot.NavMeshAgent = navigator.Add<NavMeshAgent>();
    pilot.NavMeshAgent->AgentType = NavAgentType::Car;
    // The agent sits on a child of its own, so switching it off leaves the pilot and its triggers
    // active.
    navigator.SetActive(false);

    pilot.Triggers = root.AddChild("Triggers");
    // The index is cast straight to a sensor kind, so the kinds must run from 0 to SensorCount - 1
    // without gaps.
    for (int i = 0; i < CollisionTrigger::SensorCount; ++i) {
        const auto kind = static_cast<CollisionTrigger::Sensor>(i);
        SceneObject& feeler = pilot.Triggers->AddChild(EnumName(kind));
        feeler.SetLayer(Layer::CollisionSensor);
        feeler.Add<BoxCollider>(Vec3{0.6f, 1, 1}).SetTrigger(true);
        feeler.Add<CollisionTrigger>().SensorType = kind;
    }
}

using Pose = MotorcicleHandsPositionController;

/// Records the rider's straight pose and those at either lock of a bar that rests at 180 degrees and turns 40 either
/// way about its fork, as the motorcycles' bars do.
void AddRiderPose(SceneObject& model, const Skeleton& bones) {
    constexpr float Lock = 40;
    Pose& pose = model.Add<Pose>();
    pose.SetArms(bones[Bone::LeftUpperArm], bones[Bone::LeftForearm], bones[Bone::RightUpperArm],
                 bones[Bone::RightForearm]);
    pose.spine.spineTransform = bones[Bone::Spine];
    pose.spine.chestTransform = bones[Bone::Chest];
    pose.ZeroSteeringAngle = 180;
    pose.MaxSteeringAngle = Lock;

    // The first motorcycle's bar serves for every rider, so the list must not be empty. The pivot
    // is measured from the seat.
    const MotorcycleModel& motorcycle = MotorcycleModels().front();
    const Vec3 pivot = motorcycle.Pivot() - motorcycle.Seat(), axis = -motorcycle.ForkAxis();
    const auto record = [&](float degrees, void (Pose::*keep)()) {
        ApplyStance(bones, Clips::Astride(degrees, pivot, axis));
        (pose.*keep)();
    };
    // Each call bends the same bones and then has the pose keep them, so the arms and spine must
    // be assigned before this. The straight pose comes last, which leaves the model sitting with
    // its bar at rest and not at a lock.
    record(Lock, &Pose::SetRightPosition);
    record(-Lock, &Pose::SetLeftPosition);
    record(0, &Pose::SetMiddlePosition);
}

Template SeatedModel(const Look& look, bool astride = false) {
    // The suffix gives the seated and the astride body of one look different names to be shared
    // under.
    return Template::Shared(look.Name + (astride ? "Astride" : "Seated"), [&look, astride](SceneObject& root) {
        const Humanoid body = BuildHumanoid(root, look);
        MeshRenderer& skin = *root.GetInChildren<MeshRenderer>();
        skin.DrawDistance = SeenWithin;
        skin.CastsShadow = false;
        if (astride) AddRiderPose(root, body.Bones);
    });
}

}

namespace {

std::vector<Template> PuppetsOf(Crowd crowd, bool astride) {
    std::vector<Template> puppets;
    for (const Look& look : People::LooksOf(crowd)) {
        puppets.push_back(
            Template::Shared(look.Name + (astride ? "Rider" : "Puppet"), [&look, astride](SceneObject& root) {
                DummyDriver& puppet = root.Add<DummyDriver>();
                puppet.DriverModel = SeatedModel(look, astride);
                puppet.DriverNPC = People::Named(look.Name);
                puppet.DriverVehStatusPrefab = DriverHitBoxTemplate();
            }));
    }
    return puppets;
}

}

std::vector<Template> Puppets(Crowd crowd) {
    return PuppetsOf(crowd, false);
}

std::vector<Template> Riders(Crowd crowd) {
    return PuppetsOf(crowd, true);
}

Template Civil() {
    return Template::Shared("TrafficDriver", BuildCivil);
}

Template Autopilot() {
    // The qualifier is needed: inside this namespace, plain Autopilot means this function and
    // hides the class.
    return Template::Shared("Autopilot", BuildAutopilot<Game::Autopilot>);
}

TemplateOf<TransformerAutopilot> RobotAutopilot() {
    return Template::Shared("RobotAutopilot", BuildAutopilot<TransformerAutopilot>);
}

}
