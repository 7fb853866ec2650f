#pragma once

#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// How a character that is written with more bytes than it needs is read.
enum class Overlong { Replaced, Decoded };

/// Takes one character off the front of a text that is not empty. A broken sequence, a surrogate or a value past
/// U+10FFFF gives the replacement character.
char32_t TakeCharacter(std::string_view& text, Overlong overlong = Overlong::Replaced);

}
