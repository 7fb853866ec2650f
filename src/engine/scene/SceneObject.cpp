/*
 * Builds the object tree, attaches and searches components, and carries switching on and off down
 * the tree. A switch first flips the flags of the affected objects while gathering their
 * components in a shared list, then sorts that list by class order and refreshes each entry, so
 * callbacks find the flags already settled. Destroy only marks the object and leaves its teardown
 * to the scene graph.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentOrder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/SceneGraph.h"

namespace Engine {

namespace {

SceneGraph& Graph() {
    return World::Service<SceneGraph>();
}

/// Stable, and without an allocation for the few components of a pooled object.
void SortByOrder(std::span<Component*> components) {
    constexpr std::size_t Few = 256;
    const auto order = [](const Component* component) { return component->Class().Order; };
    if (components.size() > Few) return void(std::ranges::stable_sort(components, {}, order));
    for (auto next = components.begin(); next != components.end(); ++next) {
        // Binary insertion: upper_bound lands behind equal orders, which keeps the sort stable.
        // After orders 1 and 3, another 1 goes between the two.
        std::rotate(std::ranges::upper_bound(components.begin(), next, order(*next), {}, order), next, next + 1);
    }
}

}

SceneObject::SceneObject(std::string name) : Name(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name) {
    return Graph().SceneForNewObjects().Add(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = Graph().Make(std::move(name));
    child.local = {localPosition, localRotation};
    child.parent = this;
    child.active = active;
    children.push_back(&child);
    return child;
}

void SceneObject::Destroy() {
    if (!std::exchange(destroyed, true)) Graph().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    Graph().DestroyNow({this});
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : children) child->Destroy();
}

bool SceneObject::IsDestroyed() const {
    // Destroy marks no descendants, so a doomed ancestor is found by walking up; the walk is
    // skipped while the graph has nothing doomed.
    return destroyed || (parent && Graph().HasDoomedObjects() && parent->IsDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    if (!tornDown) Graph().MoveToTop(*this, *Graph().Scenes.back());
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LayerCount) return Log::Error("'{}' cannot be on layer {}", Path(), value);
    if (std::exchange(layer, value) == value) return;
    for (const auto& component : components) {
        if (component->live) component->OnLayerChanged();
    }
}

void SceneObject::SetLayerRecursively(int value) {
    SetLayer(value);
    for (SceneObject* child : children) child->SetLayerRecursively(value);
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

bool SceneObject::ShouldBeActive() const {
    // Reads the parent's effective flag, so parents must be updated before their children; a
    // top-level object without a scene stays off.
    return activeSelf && !tornDown && (parent ? parent->active : scene && scene->running);
}

void SceneObject::RefreshActive() {
    SceneObject* const self = this;
    if (active != ShouldBeActive()) RefreshActive({&self, 1});
}

void SceneObject::RefreshActive(std::span<SceneObject* const> objects) {
    // Callbacks activate other objects, whose components are stacked behind these.
    static std::vector<Component*> changed;
    // A nested call starts behind this one's entries and cuts the list back to there, leaving
    // these intact.
    const std::size_t first = changed.size();
    for (SceneObject* object : objects) object->PropagateActive(changed);
    const std::size_t end = changed.size();
    if (first == end) return;

    SortByOrder(std::span(changed).subspan(first));
    // One entry speaks for the batch, so objects passed together must switch the same way. Orders
    // -1, 0, 1 switch on in that order and off as 1, 0, -1.
    const bool switchedOff = !changed[first]->Object().active;
    if (switchedOff) std::reverse(changed.begin() + first, changed.end());
    // By index, since a callback may grow the list and move its storage.
    for (std::size_t i = first; i < end; ++i) changed[i]->Refresh();
    changed.resize(first);
}

void SceneObject::PropagateActive(std::vector<Component*>& changed) {
    // An unchanged object ends the descent: its children depend on its flag, which stays the same.
    if (active == ShouldBeActive()) return;
    active = !active;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : children) child->PropagateActive(changed);
}

void SceneObject::Attach(std::unique_ptr<Component> owned, ComponentClass& type) {
    Component& component = *components.emplace_back(std::move(owned));
    component.object = this;
    component.type = &type;
    ComponentOrder::Resolve(component, type);
    usedSteps |= type.Steps;
    if (type.Uses(Step::Moved)) movedUsers.push_back(&component);
    // Comes last, when the owner, class and order are in place. On an inactive object the
    // component waits until PropagateActive gathers it.
    if (active) component.Refresh();
}

bool SceneObject::Search(Reach reach, void* result, Visitor visit) const {
    for (const auto& component : components) {
        if (!component->destroyed && visit(*component, result)) return true;
    }
    if (reach == Reach::Self) return false;
    if (reach == Reach::Ancestors) return parent && parent->Search(reach, result, visit);
    return std::ranges::any_of(children, [&](const SceneObject* child) {
        // Tests the child's own switch, not its effective state, so a search from a switched-off
        // object still enters children that are themselves switched on.
        const bool searched = !child->destroyed && (child->activeSelf || reach == Reach::Descendants);
        return searched && child->Search(reach, result, visit);
    });
}

}
