/*
 * Turns a scalar stored as one of five kinds into the kind asked for. Text is trimmed and parsed
 * whole, and floating values are range-checked before they round to whole numbers. The int and
 * float overloads first convert to the 64-bit or double form, then narrow it with a range check of
 * their own. The bool overload reads text as a word and tests other kinds against zero by way of
 * double.
 */
#include "game/core/codec/Conversion.h"

#include "game/core/codec/JsonText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Game {

namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // For blank text the first search finds nothing, so the minimum removes everything; the second
    // then gives npos, and npos + 1 wraps to 0, an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool Spells(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(Trimmed(text), lowerCaseWord, {}, [](unsigned char c) { return std::tolower(c); });
}

template <class Number>
bool Parse(std::string_view text, Number& result) {
    text = Trimmed(text);
    // std::from_chars takes no leading plus, so "+5" has to lose it first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must reach the end: "12abc" stops after 12 and is refused.
    if (error != std::errc{} || stop != text.data() + text.size()) return false;
    result = number;
    return true;
}

bool Round(double number, std::int64_t& result) {
    constexpr double Limit = 0x1p63;
    // The upper bound is exclusive because 2^63 does not fit while -2^63 does. NaN fails both
    // comparisons, so the negated test refuses it too.
    if (!(number >= -Limit && number < Limit)) return false;
    result = std::llrint(number);
    return true;
}

}

bool Convert(const AnyScalar& value, bool& result) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (!Spells(*text, "true") && !Spells(*text, "false")) return false;
        result = Spells(*text, "true");
        return true;
    }
    // This cannot fail here, since text was handled above. NaN is unequal to 0 and gives true.
    double number = 0;
    Convert(value, number);
    result = number != 0;
    return true;
}

bool Convert(const AnyScalar& value, int& result) {
    std::int64_t wide = 0;
    if (!Convert(value, wide) || !std::in_range<int>(wide)) return false;
    result = static_cast<int>(wide);
    return true;
}

bool Convert(const AnyScalar& value, std::int64_t& result) {
    return std::visit(Overloaded{[&](const std::string& text) { return Parse(text, result); },
                                 [&](std::floating_point auto number) { return Round(number, result); },
                                 [&](std::integral auto number) {
                                     result = number;
                                     return true;
                                 }},
                      value);
}

bool Convert(const AnyScalar& value, float& result) {
    // The stored text of the largest float lies just above it; everything up to half a step more still means it.
    constexpr double Largest = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104, so this limit is 2^128 - 2^103. Finite values between
    // the two are clamped to the largest float; infinities and NaN skip the check and pass through
    // the cast.
    constexpr double Overflow = Largest + 0x1p103;
    double wide = 0;
    if (!Convert(value, wide)) return false;
    if (std::isfinite(wide)) {
        if (std::abs(wide) >= Overflow) return false;
        wide = std::clamp(wide, -Largest, Largest);
    }
    result = static_cast<float>(wide);
    return true;
}

bool Convert(const AnyScalar& value, double& result) {
    return std::visit(Overloaded{[&](const std::string& text) { return Parse(text, result); },
                                 [&](auto number) {
                                     result = static_cast<double>(number);
                                     return true;
                                 }},
                      value);
}

bool Convert(const AnyScalar& value, std::string& result) {
    result = std::visit(Overloaded{[](const std::string& text) { return text; },
                                   [](bool flag) { return std::string(flag ? "True" : "False"); },
                                   [](std::int64_t number) { return std::to_string(number); },
                                   [](std::floating_point auto number) { return JsonText::General(number); }},
                        value);
    return true;
}

}
