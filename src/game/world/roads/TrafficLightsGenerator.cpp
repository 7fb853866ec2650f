/*
 * Fills one container object with traffic lights, placed either at the graph's crossings or at
 * named placeholders. Both ways start by creating or emptying that container.
 * ClearTrafficLightsLinks is independent of them and drops null objects from the lights found
 * under the scene's roots, generated or not.
 */
#include "game/world/roads/TrafficLightsGenerator.h"

#include "game/world/roads/Node.h"
#include "game/world/roads/TrafficLight.h"

namespace Game {
namespace {

void CollectNamed(std::span<SceneObject* const> objects, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* object : objects) {
        // Skipping an inactive object also skips everything below it.
        if (!object->IsActiveSelf()) continue;
        if (object->Name == name) found.push_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    const Ref<SceneObject> nodes = VehicleNodesContainer.OrFail("Vehicle nodes container not found!");
    SceneObject& container = InitTrafficLightsContainer();
    for (const Ref<Node>& node : nodes->GetAllInChildren<Node>()) {
        const size_t roads = node->NodeLinks.size();
        // One or two links make an end or a bend, not a crossing.
        if (roads <= 2) continue;
        SceneObject& lights = (roads == 3 ? TripleTrafficLights : FourthTrafficLights).Instantiate(container);
        lights.SetPositionAndRotation(node->Object().Position(), {});
        lights.Name = node->Object().Name + "_" + lights.Name;
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    // The old lights go before the search, since their anchor parts bear the same name as the
    // placeholders and could be collected with them.
    SceneObject& container = InitTrafficLightsContainer();
    std::vector<Ref<SceneObject>> placeholders;
    CollectNamed(Object().OwningScene()->Roots(), WorkpieceName, placeholders);

    bool redFirst = false;
    for (const Ref<SceneObject>& placeholder : placeholders) {
        SceneObject& light = ConfigurateWorkpiecePrefab.Instantiate(container);
        light.GetInChildren<TrafficLight>()->RedFirst = std::exchange(redFirst, !redFirst);
        const SceneObject& anchor = *light.FindDeep(WorkpieceName);
        light.Rotate(placeholder->Rotation() * Inverse(anchor.Rotation()), Space::World);
        // The offset is taken after the turn, because rotating the light also moves an anchor that
        // lies away from its pivot.
        light.Translate(placeholder->Position() - anchor.Position(), Space::World);
        placeholder->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (const SceneObject* root : Object().OwningScene()->Roots()) {
        for (const Ref<TrafficLight>& light : root->GetAllInChildren<TrafficLight>()) {
            for (TrafficLight::LightObjects& entry : light->LightAndObjects) std::erase(entry.Objects, nullptr);
        }
    }
}

SceneObject& TrafficLightsGenerator::InitTrafficLightsContainer() {
    Scene& scene = *Object().OwningScene();
    const Ref<SceneObject> container = scene.Find(TrafficLightsGameObjectName);
    if (!container) return scene.Add(std::string(TrafficLightsGameObjectName));
    // The loop walks a copy of the child list, so destroying a child can't disturb the iteration.
    for (const Ref<SceneObject>& light : container->CopyChildren()) light->DestroyNow();
    return *container;
}

}
