#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Game {

using AnyScalar = std::variant<bool, std::int64_t, float, double, std::string>;

/// Converts between the scalar kinds. Fractions round to the nearest whole number, halves to even. False, with the
/// result untouched, for a value out of range or text that does not spell the kind.
bool Convert(const AnyScalar& value, bool& result);
bool Convert(const AnyScalar& value, int& result);
bool Convert(const AnyScalar& value, std::int64_t& result);
bool Convert(const AnyScalar& value, float& result);
bool Convert(const AnyScalar& value, double& result);
bool Convert(const AnyScalar& value, std::string& result);

}
