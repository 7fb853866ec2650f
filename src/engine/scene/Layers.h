#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int LayerCount = 32;

/// A set of layers; empty by default.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::same_as<int> auto... layers) { return {(0u | ... | (1u << layers))}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return Bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// Content names the layers once, before the first scene.
void NameLayer(int layer, std::string name);
/// Throws for a name that no layer has.
int LayerNamed(std::string_view name);

}
