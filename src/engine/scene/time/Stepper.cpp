/*
 * Starts components and then calls their periodic methods, lower type order first. Add queues a
 * component that has not started and lists one that has; RunStarts moves the queued ones into the
 * lists, and Run does so before it walks the lists of one step. A component remembers its slot in
 * each list, so Remove can clear it without a search, and the holes are closed before that step's
 * next pass.
 */
#include "engine/scene/time/Stepper.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {

void Stepper::Add(Component& component) {
    if (component.started) return Enlist(component);
    unstarted.push_back(component);
}

void Stepper::Enlist(Component& component) {
    for (int step = 0; step < PeriodicSteps; ++step) {
        if (!component.type->Uses(static_cast<Step>(step))) continue;
        auto& members = lists[step][component.type->Order].Members;
        component.stepSlots[step] = static_cast<int>(members.size());
        members.push_back(&component);
    }
}

void Stepper::Remove(Component& component) {
    for (int step = 0; step < PeriodicSteps; ++step) {
        // A slot of -1 means not listed, so removing twice does no harm.
        const int slot = std::exchange(component.stepSlots[step], -1);
        if (slot < 0) continue;
        List& list = lists[step][component.type->Order];
        list.Members[slot] = nullptr;
        list.HasHoles = true;
    }
}

void Stepper::RunStarts() {
    // Components added by an OnStarted are started in this same call, as a further batch.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        // The sort looks into each component, so dead references must go first.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->type->Order; });
        for (const Ref<Component>& component : batch) {
            // Tested again for each one, since an earlier OnStarted may have removed it, and a
            // component added twice is in the queue twice.
            if (!component || !component->live || component->started) continue;
            if (component->destroyed || component->Object().IsDestroyed()) continue;
            component->started = true;
            Enlist(*component);
            component->Guarded([&] { component->OnStarted(); });
        }
    }
}

void Stepper::Run(Step step) {
    RunStarts();
    const int index = static_cast<int>(step);
    if (step == Step::Physics) RunPass<&Component::OnPhysicsStep>(index);
    if (step == Step::Frame) RunPass<&Component::OnFrame>(index);
    if (step == Step::LateFrame) RunPass<&Component::OnLateFrame>(index);
}

template <void (Component::*Method)()>
void Stepper::RunPass(int step) {
    pass.clear();
    for (auto& [order, list] : lists[step]) {
        if (list.HasHoles) CloseHoles(list, step);
        // New members may enlarge the vector, but this count leaves them out of the pass. Map
        // nodes do not move, so the list pointers hold even when a new order is added.
        pass.emplace_back(&list, list.Members.size());
    }
    for (const auto& [list, count] : pass) {
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = list->Members[i]) component->Guarded([component] { (component->*Method)(); });
        }
    }
}

void Stepper::CloseHoles(List& list, int step) {
    std::erase(list.Members, nullptr);
    for (int slot = 0; Component * component : list.Members) component->stepSlots[step] = slot++;
    list.HasHoles = false;
}

}
