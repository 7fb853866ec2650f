/*
 * Maps layer names to bit positions through one fixed table, searched linearly for each name that
 * goes into a mask.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/scene/Ref.h"

namespace Engine {

namespace {
std::array<std::string, LayerCount> names;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (std::string_view name : layerNames) mask = mask | Of(LayerNamed(name));
    return mask;
}

void NameLayer(int layer, std::string name) {
    names.at(layer) = std::move(name);
}

int LayerNamed(std::string_view name) {
    // If two layers share a name, the lower index wins.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail("No layer is named " + std::string(name));
    return static_cast<int>(found - names.begin());
}

}
