/*
 * Stores objects and components through the end of their lives in separate stages. Doomed ones
 * wait in lists until FinishFrame, DestroyNow deactivates whole trees and runs their teardown, and
 * Bury ends their lives and moves the objects to a graveyard. Memory is released only when
 * FinishFrame has no more work, so raw pointers held during the callbacks stay valid.
 */
#include "engine/scene/loading/SceneGraph.h"

#include <algorithm>
#include <ranges>

namespace Engine {

SceneGraph::SceneGraph() {
    for (const char* name : {"", "Survivors"}) Scenes.emplace_back(std::make_unique<Scene>(name))->running = true;
}

SceneObject& SceneGraph::Make(std::string name) {
    SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
    // The object's place in the list, which lets Bury remove it without a search.
    object.storageIndex = objects.size() - 1;
    object.id = nextId++;
    return object;
}

void SceneGraph::MoveToTop(SceneObject& object, Scene& scene) {
    object.SetParent(nullptr);
    // SetParent returns early for an object already at the top, and otherwise files it under its
    // old scene's roots. Either way it must leave that list before it joins the new one.
    object.Unlink();
    object.scene = &scene;
    scene.roots.push_back(&object);
    object.RefreshActive();
}

void SceneGraph::Wake(Scene& scene) {
    scene.running = true;
    // Works on a copy, since callbacks may change the scene's roots during activation.
    SceneObject::RefreshActive(std::vector(scene.roots));
}

void SceneGraph::DestroyNow(std::vector<SceneObject*> roots) {
    // Setting the mark while testing it drops roots already being torn down, and duplicates within
    // the list.
    std::erase_if(roots, [](SceneObject* root) { return std::exchange(root->tornDown, true); });
    // A count rather than a flag, because a teardown callback may start another teardown.
    ++tearDownDepth;
    for (SceneObject* root : roots) root->destroyed = true;
    SceneObject::RefreshActive(roots);

    std::vector<SceneObject*> tree;
    for (SceneObject* root : roots) Collect(*root, tree);
    // Reverse order, so components with the highest class order are torn down first.
    for (Component* component : ComponentsOf(tree) | std::views::reverse) component->TearDown();

    // The callbacks may have moved objects in or out.
    tree.clear();
    // All roots are unlinked before any is collected, so a root that lies below another root is
    // not gathered twice.
    for (SceneObject* root : roots) root->Unlink();
    for (SceneObject* root : roots) Collect(*root, tree);
    // Reaches the components that arrived during the first pass, and calls the earlier ones again.
    for (Component* component : ComponentsOf(tree)) component->TearDown();
    for (SceneObject* object : tree) Bury(*object);
    --tearDownDepth;
}

void SceneGraph::Empty(Scene& scene) {
    // Whatever the dying objects make stays inactive, and goes in the next round.
    scene.running = false;
    while (!scene.roots.empty()) DestroyNow(scene.roots);
}

void SceneGraph::Bury(SceneObject& object) {
    if (!object.Life().IsAlive()) return;
    object.destroyed = object.tornDown = true;
    object.EndLife();
    for (const auto& component : object.components) {
        component->destroyed = true;
        component->EndLife();
    }
    // Fills the gap with the last object: burying A in [A, B, C] leaves [C, B], with C's index now
    // 0 and A in the graveyard.
    std::swap(objects[object.storageIndex], objects.back());
    objects[object.storageIndex]->storageIndex = object.storageIndex;
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

void SceneGraph::FinishFrame() {
    std::size_t component = 0;
    // Callbacks may doom more objects and components, so the rounds go on until neither list has
    // new entries. Components are kept in their list for the cleanup below, and the index marks
    // how far the work has come.
    while (component < doomedComponents.size() || !doomedObjects.empty()) {
        while (component < doomedComponents.size()) doomedComponents[component++]->DestroyNow();
        std::vector<SceneObject*> roots;
        // The list is swapped out first, so objects doomed during this round go into a fresh one.
        // References that have emptied since are skipped.
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) roots.push_back(object.Get());
        }
        DestroyNow(std::move(roots));
    }
    for (Component* dead : std::exchange(doomedComponents, {})) {
        // The plain pointer in movedUsers must go before the next line frees the component. Its
        // object may be in the graveyard, which is therefore cleared last.
        std::erase(dead->Object().movedUsers, dead);
        std::erase_if(dead->Object().components, [dead](const auto& owned) { return owned.get() == dead; });
    }
    graveyard.clear();
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& call) {
    // Gathered before the first call, so callbacks may change the tree. State is tested just
    // before each call, because an earlier callback may have destroyed or deactivated a later
    // component's object.
    std::vector<SceneObject*> tree;
    for (const auto& scene : Scenes) {
        for (SceneObject* root : scene->roots) Collect(*root, tree);
    }
    for (Component* component : ComponentsOf(tree)) {
        if (!component->created || component->destroyed || !component->Object().IsActive()) continue;
        component->Guarded([&] { call(*component); });
    }
}

void SceneGraph::Collect(SceneObject& root, std::vector<SceneObject*>& tree) {
    tree.push_back(&root);
    for (SceneObject* child : root.children) Collect(*child, tree);
}

std::vector<Component*> SceneGraph::ComponentsOf(const std::vector<SceneObject*>& tree) {
    std::vector<Component*> components;
    for (SceneObject* object : tree) {
        for (const auto& component : object->components) components.push_back(component.get());
    }
    // The stable sort keeps tree order among equals, so a parent's component precedes a child's of
    // the same class order.
    std::ranges::stable_sort(components, {}, [](Component* component) { return component->Class().Order; });
    return components;
}

}
