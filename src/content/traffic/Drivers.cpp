#include "content/traffic/Drivers.h"

#include "content/characters/Humanoid.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/VehicleKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Names.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/Autopilot.h"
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

void BuildAutopilot(SceneObject& root) {
    AddVehicleSpeaker(root, "Engine", EngineVolume, EngineHeardWithin);
    Game::Autopilot& pilot = root.Add<Game::Autopilot>();
    pilot.DropPassengersBlockingLayer = Masks::Buildings | LayerMask::Of(Layer::BigDynamic);

    SceneObject& navigator = root.AddChild("Navigator");
    pilot.NavMeshAgent = navigator.Add<NavMeshAgent>();
    pilot.NavMeshAgent->AgentType = NavAgentType::Car;
    navigator.SetActive(false);

    pilot.Triggers = root.AddChild("Triggers");
    for (int i = 0; i < CollisionTrigger::SensorCount; ++i) {
        const auto kind = static_cast<CollisionTrigger::Sensor>(i);
        SceneObject& feeler = pilot.Triggers->AddChild(EnumName(kind));
        feeler.SetLayer(Layer::CollisionSensor);
        feeler.Add<BoxCollider>(Vec3{0.6f, 1, 1}).SetTrigger(true);
        feeler.Add<CollisionTrigger>().SensorType = kind;
    }
}

Template SeatedModel(const Look& look) {
    return Template::Shared(look.Name + "Seated", [&look](SceneObject& root) {
        BuildHumanoid(root, look);
        MeshRenderer& skin = *root.GetInChildren<MeshRenderer>();
        skin.DrawDistance = SeenWithin;
        skin.CastsShadow = false;
    });
}

}

std::vector<Template> Puppets(Crowd crowd) {
    std::vector<Template> puppets;
    for (const Look& look : People::LooksOf(crowd)) {
        puppets.push_back(Template::Shared(look.Name + "Puppet", [&look](SceneObject& root) {
            DummyDriver& puppet = root.Add<DummyDriver>();
            puppet.DriverModel = SeatedModel(look);
            puppet.DriverNPC = People::Named(look.Name);
            puppet.DriverVehStatusPrefab = DriverHitBoxTemplate();
        }));
    }
    return puppets;
}

Template Civil() {
    return Template::Shared("TrafficDriver", BuildCivil);
}

Template Autopilot() {
    return Template::Shared("Autopilot", BuildAutopilot);
}

}
