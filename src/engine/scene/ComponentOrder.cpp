/*
 * Turns the two configured lists of kinds into one number for each component class, which
 * SceneObject sorts by. Setting the lists stamps them with a new version; a class keeps its number
 * until an instance is resolved against another version.
 */
#include "engine/scene/ComponentOrder.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Engine::ComponentOrder {

namespace {

struct Lists {
    Lists() : Version(++latestVersion) {}

    static inline int latestVersion = 0;

    std::vector<Kind> First;
    std::vector<Kind> Last;
    int Version;
};

int Compute(const Component& component, const Lists& lists) {
    const auto matches = [&](Kind kind) { return kind(component); };
    if (const auto found = std::ranges::find_if(lists.First, matches); found != lists.First.end()) {
        // Negative, so three kinds here give -3, -2 and -1; those in the last list count up from
        // 1.
        return static_cast<int>(found - lists.First.end());
    }
    if (const auto found = std::ranges::find_if(lists.Last, matches); found != lists.Last.end()) {
        return static_cast<int>(found - lists.Last.begin()) + 1;
    }
    return component.Class().DefaultOrder;
}

}

void Set(std::vector<Kind> first, std::vector<Kind> last) {
    Lists& lists = World::Service<Lists>() = {};
    lists.First = std::move(first);
    lists.Last = std::move(last);
}

void Resolve(const Component& component, ComponentClass& type) {
    const Lists& lists = World::Service<Lists>();
    if (std::exchange(type.OrderVersion, lists.Version) != lists.Version) type.Order = Compute(component, lists);
}

}
