/*
 * Encodes one code point as UTF-8: a lead byte that announces the length, then six payload bits
 * per byte.
 */
#include "game/core/codec/Unicode.h"

namespace Game::Unicode {

namespace {
constexpr int PayloadBits = 6;
constexpr unsigned PayloadMask = (1 << PayloadBits) - 1;
constexpr unsigned ContinuationMark = 0x80;
}

char* WriteUtf8(char32_t character, char* out) {
    const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= FirstSupplementary);
    // For 0x20AC the shift by 2 gives 0x3FE0, whose low byte 0xE0 begins E2 82 AC.
    const unsigned leadMark = continuations == 0 ? 0 : 0xFF80u >> continuations;
    *out++ = static_cast<char>(leadMark | character >> (PayloadBits * continuations));
    for (int i = continuations - 1; i >= 0; --i) {
        *out++ = static_cast<char>(ContinuationMark | (character >> (PayloadBits * i) & PayloadMask));
    }
    return out;
}

}
