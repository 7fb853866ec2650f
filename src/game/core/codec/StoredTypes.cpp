/*
 * Builds the stored name of a map kind and compares such names by their arguments. Map writes the
 * markers that ArgumentAfter later searches for, so both must keep the same spelling.
 */
#include "game/core/codec/StoredTypes.h"

#include <fmt/core.h>

namespace Game::TypeTags {

namespace {

constexpr std::string_view MapName = "System.Map";
constexpr std::string_view TwoArguments = "`2[[";
constexpr std::string_view NextArgument = "],[";
constexpr std::string_view Library = "System, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The unqualified name that follows the marker; empty when the tag has no such marker.
std::string_view ArgumentAfter(std::string_view tag, std::string_view marker) {
    const std::size_t at = tag.find(marker);
    if (at == std::string_view::npos) return {};
    tag.remove_prefix(at + marker.size());
    // Without a comma or bracket the search gives npos, and substr then takes the whole rest.
    return tag.substr(0, tag.find_first_of(",]"));
}

}

bool IsScalar(std::string_view tag) {
    return tag == Bool || tag == Int || tag == Long || tag == Float || tag == Double || tag == Text;
}

std::string Map(std::string_view key, std::string_view value) {
    return fmt::format("{}{}{}, {}{}{}, {}]]", MapName, TwoArguments, key, Library, NextArgument, value, Library);
}

bool Match(std::string_view first, std::string_view second) {
    const std::string_view key = ArgumentAfter(first, TwoArguments);
    // No key argument means that the first tag is no map, so the plain names must be equal.
    if (key.empty()) return first == second;
    return key == ArgumentAfter(second, TwoArguments) &&
           ArgumentAfter(first, NextArgument) == ArgumentAfter(second, NextArgument);
}

}
