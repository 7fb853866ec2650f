/*
 * Finds the placing tool and takes back its latest work, treating the list of placed nodes as a
 * stack whose back is the newest.
 */
#include "game/core/devtools/TrafficPointClick.h"

#include "game/world/roads/Node.h"

namespace Game {

Ref<TrafficPointClick> TrafficPointClick::Instance() {
    if (const Ref<TrafficPointClick> tool = Scenes::FindCached(instance)) return tool;
    Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return nullptr;
}

void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    if (const Ref<SceneObject> last = tmpArray.back()) last->DestroyNow();
    // The entry goes even when its object is already gone, so a dead reference uses up one step
    // back.
    tmpArray.pop_back();
    if (tmpArray.empty() || !tmpArray.back()) return;
    SceneObject& last = *tmpArray.back();
    const Ref<SceneObject> parent = last.Parent();
    if (!parent) return;
    // The parent's name tells the kind of node; under any other parent neither field changes.
    if (parent->Name == "VehicleNodes") CarsNode = last;
    if (parent->Name == "PedestrianNodes") PedestrainNode = last;
}

void TrafficPointClick::ClearLastLinks() {
    if (tmpArray.empty() || !tmpArray.back()) return;
    if (const Ref<Node> node = tmpArray.back()->Get<Node>()) node->NodeLinks.clear();
}

}
