#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Starts live components and calls their periodic steps, by class order. For the scene layer only.
class Stepper {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void RunStarts();
    /// Those that become live meanwhile wait for the next pass.
    void Run(Step step);

private:
    static constexpr int PeriodicSteps = 3;

    /// The components of one order. A removal leaves a hole, so that it is safe during a pass.
    struct List {
        std::vector<Component*> Members;
        bool HasHoles = false;
    };

    void Enlist(Component& component);
    static void CloseHoles(List& list, int step);
    template <void (Component::*Method)()>
    void RunPass(int step);

    std::array<std::map<int, List>, PeriodicSteps> lists;
    std::vector<Ref<Component>> unstarted;
    std::vector<std::pair<List*, std::size_t>> pass;
};

}
