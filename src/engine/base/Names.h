#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of types and of enumeration members as text, taken from the compiler's own spelling of a signature.

namespace Engine {

namespace Detail {

/// The last identifier of the template argument in "... [with X = Game::Faction::Police]"; empty for a cast number.
constexpr std::string_view ArgumentName(std::string_view signature, const char* ends) {
    std::string_view name = signature.substr(signature.find("= ") + 2);
    name = name.substr(0, name.find_first_of(ends));
    name.remove_prefix(name.find_last_of(":)") + 1);
    return name.empty() || name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view{} : name;
}

template <auto Value>
constexpr std::string_view ValueName() {
    return ArgumentName(__PRETTY_FUNCTION__, ";]");
}

inline constexpr int LowestEnumValue = -16;
inline constexpr int EnumValueCount = 80;

template <class E>
inline constexpr auto EnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{ValueName<static_cast<E>(LowestEnumValue + I)>()...};
}(std::make_integer_sequence<int, EnumValueCount>{});

}

/// Without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::ArgumentName(__PRETTY_FUNCTION__, "<;]");
}

/// The member's name, or its number when it has none. Names are known for the values -16 to 63.
template <class E>
std::string EnumName(E value) {
    const long index = static_cast<long>(value) - Detail::LowestEnumValue;
    const bool named = index >= 0 && index < Detail::EnumValueCount && !Detail::EnumNames<E>[index].empty();
    return named ? std::string(Detail::EnumNames<E>[index]) : std::to_string(static_cast<long>(value));
}

/// Every member, by rising value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < Detail::EnumValueCount; ++i) {
        if (!Detail::EnumNames<E>[i].empty()) values.push_back(static_cast<E>(Detail::LowestEnumValue + i));
    }
    return values;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < Detail::EnumValueCount && !name.empty(); ++i) {
        if (Detail::EnumNames<E>[i] == name) return static_cast<E>(Detail::LowestEnumValue + i);
    }
    return std::nullopt;
}

}
