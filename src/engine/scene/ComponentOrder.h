#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The order in which component classes are created, started and stepped: the engine's, then those named first,
/// then all others as they stand in the scene, then those named last. A class stands for its subclasses too.
namespace Engine::ComponentOrder {

using Kind = bool (*)(const Component&);

template <class... T>
std::vector<Kind> Kinds() {
    return {+[](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }...};
}

/// Before the first scene.
void Set(std::vector<Kind> first, std::vector<Kind> last);
/// Works out the order of a class from its first instance.
void Resolve(const Component& component, ComponentClass& type);

}
