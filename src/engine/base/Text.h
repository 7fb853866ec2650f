#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

// Numbers as the player reads them. Halves round away from zero, and no result is "-0".
namespace Engine::Format {

/// The shortest text that reads back as the same value: "3", "0.1".
std::string Shortest(float value);
/// A fixed count of decimals: "12.50".
std::string Fixed(double value, int decimals = 0);
/// A whole number with leading zeros: "07".
std::string Padded(double value, int digits = 2);
/// A whole number, or nothing at all when that is 0.
std::string WholeOrEmpty(double value);
/// "mm:ss.f", cut off like a stopwatch; the minutes wrap after an hour.
std::string Stopwatch(double seconds);
/// "RRGGBB".
std::string Hex(Color color);
/// Changes only ASCII letters.
std::string Upper(std::string_view text);

}
