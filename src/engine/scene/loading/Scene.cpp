/*
 * Offers scenes to the rest of the program as free functions over two services: SceneLoader keeps
 * the definitions, loads and events, and SceneGraph keeps the list of scenes. The searches by path
 * and by tag each pass a test for a single object to FindActive, which applies it depth first to
 * the active objects of one scene after another.
 */
#include "engine/scene/loading/Scene.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/scene/loading/SceneGraph.h"
#include "engine/scene/loading/SceneLoader.h"

namespace Engine {

SceneObject& Scene::Add(std::string objectName, Vec3 position, Quat rotation) {
    SceneGraph& graph = World::Service<SceneGraph>();
    SceneObject& object = graph.Make(std::move(objectName));
    // Posed before it joins the scene, because in a running scene MoveToTop may activate it at
    // once.
    object.SetLocalPose({position, rotation});
    graph.MoveToTop(object, *this);
    return object;
}

namespace Scenes {

namespace {

SceneLoader& Loader() {
    return World::Service<SceneLoader>();
}

using Finder = std::function<Ref<SceneObject>(SceneObject&)>;

// An inactive or destroyed object hides its whole subtree. The result is checked for activity too,
// since a finder that follows a path through SceneObject::Find may return an inactive descendant.
Ref<SceneObject> FindActive(std::span<SceneObject* const> objects, const Finder& find) {
    for (SceneObject* object : objects) {
        if (!object->IsActive() || object->IsDestroyed()) continue;
        if (Ref<SceneObject> found = find(*object); found && found->IsActive()) return found;
        if (Ref<SceneObject> found = FindActive(object->Children(), find)) return found;
    }
    return nullptr;
}

// Scenes are searched in list order, so a match in the active scene wins over one in an additive
// scene.
Ref<SceneObject> FindActive(const Finder& find) {
    for (const auto& scene : All()) {
        if (Ref<SceneObject> found = FindActive(scene->Roots(), find)) return found;
    }
    return nullptr;
}

}

void Define(std::string name, Builder builder) {
    Define(std::move(name), std::vector{std::move(builder)});
}

void Define(std::string name, std::vector<Builder> stages) {
    // Defining a name again replaces its earlier stages.
    Loader().Definitions[name] = std::move(stages);
}

void Load(const std::string& name, LoadMode mode) {
    Loader().Load(name, mode, false);
}

std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode) {
    return Loader().Load(name, mode, true);
}

std::shared_ptr<SceneOperation> Unload(const std::string& name) {
    return Loader().Unload(name);
}

bool IsLoaded(std::string_view name) {
    return std::ranges::any_of(All(), [&](const auto& scene) { return scene->Name() == name; });
}

Scene& Active() {
    // The list must not be empty; SceneGraph's constructor puts the first scenes in it.
    return *All().front();
}

std::span<const std::unique_ptr<Scene>> All() {
    return World::Service<SceneGraph>().Scenes;
}

Event<const std::string&>& Loaded() {
    return Loader().Loaded;
}

Event<const std::string&>& Unloaded() {
    return Loader().Unloaded;
}

Ref<SceneObject> FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    // The test runs at each depth: for "B/C" under a root A, A fails, then B matches the first
    // part and its Find looks for "C" directly below it.
    return FindActive([&](SceneObject& object) -> Ref<SceneObject> {
        if (object.Name != path.substr(0, slash)) return nullptr;
        return slash == path.npos ? Ref(object) : object.Find(path.substr(slash + 1));
    });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindActive([&](SceneObject& object) { return object.Tag == tag ? Ref(object) : nullptr; });
}

}

}
