/*
 * Keeps a material's named numbers in a short list that is searched from the front, so setting a
 * name again replaces its value instead of adding a second entry.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

using NamedFloat = std::pair<std::string, float>;

void Material::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(Floats, name, &NamedFloat::first);
    if (found == Floats.end()) {
        Floats.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = std::ranges::find(Floats, name, &NamedFloat::first);
    return found == Floats.end() ? fallback : found->second;
}

const Material& PlainMaterial() {
    // Made at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Material plain{.Name = "Plain"};
    return plain;
}

}
