#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The hashed name of an animator parameter. Pass the name itself, or keep a constant:
/// `constexpr ParameterId Forward = "Forward";`
struct ParameterId {
    uint32_t Hash = 0;

    constexpr ParameterId() = default;
    constexpr ParameterId(std::string_view name) : Hash(2166136261u) {
        for (const char letter : name) Hash = (Hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

    constexpr bool operator==(const ParameterId&) const = default;
};

}
