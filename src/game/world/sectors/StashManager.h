#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "game/Game.h"

namespace Game {

/// Switches the city's placed objects on and off with the sector in which they stood at the start.
class StashManager : public Component {
public:
    Ref<SceneObject> RootCity;
    std::vector<Ref<SceneObject>> ObjectsToManage;  ///< Emptied at the start.

    static Ref<StashManager> Instance() { return Scenes::FindCached(instance); }

    void SectorsToUnstash(std::span<const int> sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(std::span<const int> sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(std::span<const int> sectors, bool on);

    /// For the scene's builder: lists the props under `RootCity` and the scene's respawners, traffic lights and
    /// effect areas.
    void UpdateObjects();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    static inline Ref<StashManager> instance;

    std::unordered_map<int, std::vector<Ref<SceneObject>>> objectsMap;
};

/// Carries the authoring action of the StashManager on its object.
class StashHelper : public Component {
public:
    void UpdateObjects() { Object().Get<StashManager>()->UpdateObjects(); }
};

}
