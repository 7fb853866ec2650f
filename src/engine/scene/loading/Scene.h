#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The top-level objects that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;

    const std::string& Name() const { return name; }
    /// False while it is built and while it is unloaded.
    bool IsRunning() const { return running; }
    std::span<SceneObject* const> Roots() const { return roots; }

    /// Nothing that a scene's builder adds is created until the whole scene stands.
    SceneObject& Add(std::string objectName, Vec3 position = {}, Quat rotation = {});
    /// By slash path, inactive objects too: one part of a builder finds what another has made.
    Ref<SceneObject> Find(std::string_view path) const;

    static bool IsSearched(const SceneObject& root, Inactive inactive) {
        return !root.IsDestroyed() && (inactive == Inactive::Include || root.IsActiveSelf());
    }

    template <class T>
    Ref<T> Get(Inactive inactive = Inactive::Include) const {
        for (SceneObject* root : roots) {
            if (!IsSearched(*root, inactive)) continue;
            if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class SceneGraph;

    std::string name;
    std::vector<SceneObject*> roots;
    bool running = false;
};

enum class LoadMode { Replace, Additive };

/// A load or unload that takes place between frames.
struct SceneOperation {
    float Progress = 0;  ///< 0..1. A load that is held back stops at 0.9.
    bool IsDone = false;
    bool AllowActivation = true;  ///< Clear it to hold a load back.
};

namespace Scenes {

using Builder = std::function<void(Scene&)>;

void Define(std::string name, Builder builder);
/// A scene built in stages: an asynchronous load runs one each frame and reports its progress.
void Define(std::string name, std::vector<Builder> stages);

/// Takes place when this frame has ended. An unknown name is a logged error.
void Load(const std::string& name, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneOperation> Unload(const std::string& name);

bool IsLoaded(std::string_view name);
/// The scene that was last loaded in place of all others. New objects go there.
Scene& Active();
/// The active scene, the additive ones, and last the objects that survive scene changes.
std::span<const std::unique_ptr<Scene>> All();

/// With the scene's name, after its creations and before its starts.
Event<const std::string&>& Loaded();
/// With the scene's name, after its objects are destroyed.
Event<const std::string&>& Unloaded();

/// An active object in any scene, by a name or a slash path that may begin at any depth.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);

/// The first component of a kind in any scene.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    for (const auto& scene : All()) {
        if (!scene->IsRunning()) continue;
        if (Ref<T> found = scene->Get<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const auto& scene : All()) {
        if (!scene->IsRunning()) continue;
        for (SceneObject* root : scene->Roots()) {
            if (!Scene::IsSearched(*root, inactive)) continue;
            for (const Ref<T>& component : root->GetAllInChildren<T>(inactive)) found.push_back(component);
        }
    }
    return found;
}

/// `cache` after filling it by a search if it was empty: the usual body of an `Instance` accessor.
template <class T>
Ref<T> FindCached(Ref<T>& cache) {
    return cache ? cache : cache = Find<T>();
}

}

}
