/*
 * Keeps both sides of the object tree in step: an object points to its parent or, at the top, to
 * its scene, and the matching list of children or roots points back. Reparenting changes both
 * sides through Unlink and Siblings, then refreshes poses, callbacks and active state in that
 * order. The other methods walk this tree, upwards for roots, scenes and paths, and downwards for
 * searches.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/loading/Scene.h"

namespace Engine {

namespace {

// For "A/B/C" this matches "A" and hands "B/C" to that object's Find, which comes back here. A
// match that lacks the rest doesn't end the loop, so a later sibling of the same name still gets
// its turn.
Ref<SceneObject> FindAmong(std::span<SceneObject* const> objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (object->Name != path.substr(0, slash) || object->IsDestroyed()) continue;
        if (slash == path.npos) return object;
        if (Ref<SceneObject> found = object->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

// Only a top-level object stores its scene; below it the field is null and the answer comes from
// the root.
Scene* SceneObject::OwningScene() const {
    return parent ? parent->OwningScene() : scene;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent || tornDown) return;
    if (newParent && newParent->IsUnder(*this)) return Log::Error("'{}' cannot be put under itself", Path());

    // This must precede Unlink, while WorldPose still goes through the old parent. With unrotated,
    // unscaled objects, one at x = 12 that moves under a parent at x = 10 gets a local x of 2.
    if (keep == Keep::World) local = newParent ? newParent->WorldPose().InverseTransform(WorldPose()) : WorldPose();
    // Read before Unlink clears both links, so that an object that loses its parent lands among
    // the roots of the scene it was in.
    Scene* const home = OwningScene();
    Unlink();
    parent = newParent.Get();
    scene = parent ? nullptr : home;
    if (auto* siblings = Siblings()) siblings->push_back(this);

    MarkMoved();
    NotifyReparented();
    RefreshActive();
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    return parent ? &parent->children : scene ? &scene->roots : nullptr;
}

void SceneObject::Unlink() {
    if (auto* siblings = Siblings()) {
        // Pools take their newest object, so the search starts at the end.
        siblings->erase(std::find(siblings->rbegin(), siblings->rend(), this).base() - 1);
    }
    parent = nullptr;
    scene = nullptr;
}

void SceneObject::NotifyReparented() {
    if (!active) return;
    for (const auto& component : components) {
        if (component->live) component->OnReparented();
    }
    for (SceneObject* child : children) child->NotifyReparented();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::CopyChildren() const {
    return {children.begin(), children.end()};
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail(fmt::format("'{}' has no child {}", Path(), index));
    return *children[index];
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    std::erase(*siblings, this);
    // The size is taken after the removal: moving a in [a, b, c] to index 5 clamps to 2 and gives
    // [b, c, a].
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    return FindAmong(children, path);
}

Ref<SceneObject> Scene::Find(std::string_view path) const {
    return FindAmong(roots, path);
}

// Depth first: a match deep under an earlier child wins over a later direct child.
Ref<SceneObject> SceneObject::FindDeep(std::string_view name) const {
    for (SceneObject* child : children) {
        if (child->destroyed) continue;
        if (child->Name == name) return child;
        if (Ref<SceneObject> found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + Name : Name;
}

}
