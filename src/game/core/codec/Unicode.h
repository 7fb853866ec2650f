/*
 * Holds the code point limits and surrogate tests that UTF-16 decoding needs, and declares the
 * UTF-8 writer.
 */
#pragma once

#include <string_view>

namespace Game::Unicode {

inline constexpr char32_t Replacement = 0xFFFD;
inline constexpr char32_t FirstSupplementary = 0x10000;
inline constexpr char32_t HighSurrogates = 0xD800;
inline constexpr char32_t LowSurrogates = 0xDC00;
inline constexpr int SurrogateBits = 10;
inline constexpr char32_t SurrogateMask = (1 << SurrogateBits) - 1;

constexpr bool IsHighSurrogate(char32_t unit) {
    // Clearing the low ten bits leaves the start of the range: 0xD83D becomes 0xD800.
    return (unit & ~SurrogateMask) == HighSurrogates;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return (unit & ~SurrogateMask) == LowSurrogates;
}

/// Writes one to four bytes and returns their end.
char* WriteUtf8(char32_t character, char* out);

}
