/*
 * Decodes one character from the front of a text and removes the bytes it used, giving Replacement
 * for malformed input.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace Engine::Utf8 {

namespace {
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr int LongestSequence = 4;
constexpr int PayloadBits = 6;
constexpr unsigned PayloadMask = (1 << PayloadBits) - 1;
constexpr unsigned ContinuationMark = 0x80;
/// By the length of the sequence.
constexpr char32_t LowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
}

// The text must not be empty. At least one byte is always removed, so a loop over the text ends.
char32_t TakeCharacter(std::string_view& text, Overlong overlong) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > LongestSequence) return Replacement;

    // For E2 82 AC the length is 3 and the lead leaves 2; the next bytes make it 0x82, then
    // 0x20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty()) return Replacement;
        const auto next = static_cast<unsigned char>(text.front());
        // The offending byte stays in the text and begins the next character.
        if ((next & ~PayloadMask) != ContinuationMark) return Replacement;
        character = character << PayloadBits | (next & PayloadMask);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // C0 80 decodes to 0, below the 0x80 that two bytes require.
    const bool wasted = overlong == Overlong::Replaced && character < LowestOfLength[length];
    return character > LastCharacter || surrogate || wasted ? Replacement : character;
}

}
