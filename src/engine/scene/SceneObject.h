#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Pose.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;

/// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };
enum class Space { Self, World };
/// Whether a search looks into descendants that are switched off.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a transform, ordered children and components.
class SceneObject final : public Tracked {
public:
    std::string Name;
    std::string Tag = "Untagged";

    /// A new, empty, active object at the top of the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    /// Leaves look-ups at once, with all below it, and is torn down at the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// Whether this object or an ancestor has been told to be destroyed.
    bool IsDestroyed() const;
    /// Moves this object to the top level, where it survives scene changes.
    void KeepAcrossScenes();

    /// Unique within the run.
    int Id() const { return id; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    /// Synchronous, and reaches everything below.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, like all its ancestors, in a running scene. Never true while a builder is at work.
    bool IsActive() const { return active; }

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// None moves it to the top of its scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// Changes under a loop that adds, moves or re-parents children: walk `CopyChildren` there.
    std::span<SceneObject* const> Children() const { return children; }
    std::vector<Ref<SceneObject>> CopyChildren() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is none.
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// A child by name, or a descendant by "a/slash/path"; inactive ones too.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Ref<SceneObject> FindDeep(std::string_view name) const;
    /// The slash path from the top of the scene.
    std::string Path() const;
    /// Null for a template's prototype.
    Scene* OwningScene() const;

    // Transform

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.Position; }
    Quat LocalRotation() const { return local.Rotation; }
    Vec3 LocalScale() const { return local.Scale; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(local.Rotation); }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.Rotation, local.Scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.Position, rotation, local.Scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({local.Position, local.Rotation, scale}); }

    const Pose& WorldPose() const {
        if (worldIsStale) UpdateWorldPose();
        return world;
    }
    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 Scale() const { return WorldPose().Scale; }
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction, Vec3 up = Axis::Up);
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetForward(point - Position(), up); }
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Quat turn, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 TransformPoint(Vec3 point) const { return WorldPose().TransformPoint(point); }
    Vec3 InverseTransformPoint(Vec3 point) const { return WorldPose().InverseTransformPoint(point); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Differs from its last value whenever the world pose may have changed.
    std::uint32_t PoseVersion() const { return WorldPose(), poseVersion; }

    // Components. T is a class, a base class or an interface.

    /// On an active object the component is created and activated before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Detail::ClassOf<T>);
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        return FirstOf<T>(Reach::Self);
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return FirstOf<T>(Below(inactive));
    }
    /// On this object or above it, nearest first.
    template <class T>
    Ref<T> GetInParents() const {
        return FirstOf<T>(Reach::Ancestors);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return AllOf<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return AllOf<T>(Below(inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInParents() const {
        return AllOf<T>(Reach::Ancestors);
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// For the engine's systems: calls, each under its guard, the components that use a step, disabled ones too.
    /// It stops when one of them deactivates the object.
    template <class F>
    void Send(Step step, F&& call) {
        for (std::size_t i = 0, count = components.size(); i < count && active; ++i) {
            Component& component = *components[i];
            if (component.Class().Uses(step) && !component.destroyed) component.Guarded([&] { call(component); });
        }
    }
    /// Whether any component here may use the step.
    bool Uses(Step step) const { return usedSteps >> static_cast<int>(step) & 1; }

private:
    friend class Component;
    friend class Scene;
    friend class SceneGraph;
    friend class Template;

    enum class Reach { Self, ActiveDescendants, Descendants, Ancestors };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component&, void* result);

    static Reach Below(Inactive inactive) {
        return inactive == Inactive::Skip ? Reach::ActiveDescendants : Reach::Descendants;
    }

    template <class T>
    Ref<T> FirstOf(Reach reach) const {
        T* found = nullptr;
        Search(reach, &found, [](Component& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> AllOf(Reach reach) const {
        std::vector<Ref<T>> found;
        Search(reach, &found, [](Component& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        });
        return found;
    }

    explicit SceneObject(std::string name);

    bool Search(Reach reach, void* result, Visitor visit) const;
    void Attach(std::unique_ptr<Component> component, ComponentClass& type);
    void UpdateWorldPose() const;
    void MarkMoved();
    std::vector<SceneObject*>* Siblings() const;
    void Unlink();
    bool ShouldBeActive() const;
    /// Brings whole subtrees up to date first, and then tells their components in order.
    static void RefreshActive(std::span<SceneObject* const> objects);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void NotifyReparented();

    Pose local;
    mutable Pose world;
    mutable std::uint32_t poseVersion = 0;
    mutable bool worldIsStale = true;
    bool activeSelf = true;
    bool active = false;
    bool destroyed = false;
    bool tornDown = false;
    int layer = 0;
    int id = 0;
    std::uint32_t usedSteps = 0;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  ///< Set on top-level objects only.
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    /// Those of `components` whose class uses `Step::Moved`, in the same order: a moved root is told to many of them.
    std::vector<Component*> movedUsers;
    std::size_t storageIndex = 0;
};

}
