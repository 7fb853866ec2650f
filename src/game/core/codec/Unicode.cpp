#include "game/core/codec/Unicode.h"

#include <bit>

namespace Game::Unicode {

namespace {
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr int PayloadBits = 6;
constexpr unsigned PayloadMask = (1 << PayloadBits) - 1;
constexpr unsigned ContinuationMark = 0x80;
constexpr int LongestSequence = 4;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > LongestSequence) return Replacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty()) return Replacement;
        const auto next = static_cast<unsigned char>(text.front());
        if ((next & ~PayloadMask) != ContinuationMark) return Replacement;
        character = character << PayloadBits | (next & PayloadMask);
        text.remove_prefix(1);
    }
    const bool isValid = character <= LastCharacter && !IsHighSurrogate(character) && !IsLowSurrogate(character);
    return isValid ? character : Replacement;
}

char* WriteUtf8(char32_t character, char* out) {
    const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= FirstSupplementary);
    const unsigned leadMark = continuations == 0 ? 0 : 0xFF80u >> continuations;
    *out++ = static_cast<char>(leadMark | character >> (PayloadBits * continuations));
    for (int i = continuations - 1; i >= 0; --i) {
        *out++ = static_cast<char>(ContinuationMark | (character >> (PayloadBits * i) & PayloadMask));
    }
    return out;
}

}
