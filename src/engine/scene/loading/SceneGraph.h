#pragma once

#include <memory>
#include <vector>

#include "engine/scene/loading/Scene.h"

namespace Engine {

/// Owns every scene and every object, and frees nothing before the end of the frame. For the scene layer only.
class SceneGraph {
public:
    SceneGraph();

    /// The active scene first, the surviving objects last.
    std::vector<std::unique_ptr<Scene>> Scenes;
    /// While its builder runs, the scene that takes new objects.
    Scene* UnderConstruction = nullptr;

    /// An object that is in no scene yet.
    SceneObject& Make(std::string name);
    void MoveToTop(SceneObject& object, Scene& scene);
    Scene& SceneForNewObjects() const { return UnderConstruction ? *UnderConstruction : *Scenes.front(); }
    /// Creates everything in a scene that has been built.
    void Wake(Scene& scene);

    void DestroyLater(SceneObject& object) { doomedObjects.push_back(object); }
    void DestroyLater(Component& component) { doomedComponents.push_back(&component); }
    bool HasDoomedObjects() const { return !doomedObjects.empty() || tearDownDepth > 0; }
    /// All are deactivated before any is destroyed, and all are destroyed before any reference to them empties.
    void DestroyNow(std::vector<SceneObject*> roots);
    void Empty(Scene& scene);
    void FinishFrame();
    /// Frees the objects that never ran: prototypes and half-built scenes.
    void FreeAll() { objects.clear(); }

    /// Calls every created component on an active object.
    void Broadcast(const std::function<void(Component&)>& call);

private:
    static void Collect(SceneObject& root, std::vector<SceneObject*>& tree);
    static std::vector<Component*> ComponentsOf(const std::vector<SceneObject*>& tree);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Component*> doomedComponents;
    int nextId = 1;
    int tearDownDepth = 0;
};

}
