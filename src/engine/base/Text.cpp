/*
 * Formats numbers and colours for display, mostly by rounding first and leaving fmt only to lay
 * out the digits.
 */
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine::Format {

// Adding 0 turns a negative zero into a positive one.

std::string Shortest(float value) {
    // The sum stays a float, so 0.1f prints as "0.1" and not with a double's extra digits.
    return fmt::format("{}", value + 0.f);
}

std::string Fixed(double value, int decimals) {
    const double unit = std::pow(10, decimals);
    // Rounded beforehand because fmt takes exact halves to even: 2.5 gives "3", not "2".
    return fmt::format("{:.{}f}", std::round(value * unit) / unit + 0.0, decimals);
}

std::string Padded(double value, int digits) {
    const double whole = std::round(value);
    // The sign stands outside the padding: -7 gives "-07", and -0.4 gives "00".
    return fmt::format("{}{:0{}.0f}", whole < 0 ? "-" : "", std::abs(whole), digits);
}

std::string WholeOrEmpty(double value) {
    return std::round(value) == 0 ? "" : Fixed(value);
}

std::string Stopwatch(double seconds) {
    // Rounding to milliseconds first keeps 0.29999999 at 3 tenths; the division then cuts off, so
    // 59.97 shows "00:59.9".
    const int tenths = RoundToInt(std::max(seconds, 0.0) * 1000) / 100;
    return fmt::format("{:02}:{:02}.{}", tenths / 600 % 60, tenths / 10 % 60, tenths % 10);
}

std::string Hex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    }
    return upper;
}

}
