/*
 * Switches managed objects on and off together with the sectors they stand in. UpdateObjects
 * gathers them into ObjectsToManage; OnStarted sorts that list into groups by sector, sets each
 * object's first state and subscribes to the grid, whose events then toggle whole groups. The
 * group follows from the position at the start and doesn't change when an object moves.
 */
#include "game/world/sectors/StashManager.h"

#include <algorithm>
#include <unordered_set>

#include "game/combat/areas/EffectArea.h"
#include "game/world/respawners/ObjectRespawner.h"
#include "game/world/roads/TrafficLight.h"
#include "game/world/sectors/PseudoDynamicObject.h"
#include "game/world/sectors/SectorManager.h"

namespace Game {
namespace {

template <class T>
void CollectOwners(const SceneObject& root, std::vector<Ref<SceneObject>>& owners) {
    if (!root.IsActiveSelf()) return;
    for (const Ref<T>& component : root.GetAllInChildren<T>()) owners.push_back(component->Object());
}

template <class... Kinds>
void CollectOwners(const Scene& scene, std::vector<Ref<SceneObject>>& owners) {
    const auto collect = [&]<class T>() {
        for (const SceneObject* root : scene.Roots()) CollectOwners<T>(*root, owners);
    };
    (collect.template operator()<Kinds>(), ...);
}

}

void StashManager::OnCreated() {
    if (!instance) instance = this;
}

void StashManager::OnStarted() {
    SectorManager& grid = *SectorManager::Instance();
    const std::vector<int> active = grid.GetAllActiveSectors();
    for (const Ref<SceneObject>& object : std::exchange(ObjectsToManage, {})) {
        if (!object) continue;
        const int sector = grid.GetSector(object->Position());
        objectsMap[sector].push_back(object);
        object->SetActive(std::ranges::find(active, sector) != active.end());
    }
    grid.AddOnActivateListener({this, &StashManager::SectorsToUnstash});
    grid.AddOnDeactivateListener({this, &StashManager::SectorsToStash});
}

void StashManager::ToggleSectorsObjects(std::span<const int> sectors, bool on) {
    for (int sector : sectors) {
        const auto group = objectsMap.find(sector);
        if (group == objectsMap.end()) continue;
        for (const Ref<SceneObject>& object : group->second) {
            // The groups are not pruned, so a reference that has become null since the start is
            // passed over.
            if (object) object->SetActive(on);
        }
    }
}

void StashManager::UpdateObjects() {
    std::vector<Ref<SceneObject>> found;
    CollectOwners<PseudoDynamicObject>(*RootCity, found);
    const size_t propCount = found.size();
    CollectOwners<TrafficLight, EffectArea, ObjectRespawner>(*Object().OwningScene(), found);

    std::erase(ObjectsToManage, nullptr);
    const size_t keptCount = ObjectsToManage.size();
    std::unordered_set<Ref<SceneObject>> listed(ObjectsToManage.begin(), ObjectsToManage.end());
    for (const Ref<SceneObject>& object : found) {
        // An object turns up twice if it carries two of the wanted kinds, and again on a later
        // run; the set lets it into the list once.
        if (listed.insert(object).second) ObjectsToManage.push_back(object);
    }
    Log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}", ObjectsToManage.size() - keptCount,
              propCount, ObjectsToManage.size());
}

}
