#pragma once

#include <string>
#include <string_view>

/// How single values are spelled in stored text.
namespace Game::JsonText {

inline constexpr std::string_view Infinity = "Infinity";
inline constexpr std::string_view NegativeInfinity = "-Infinity";
inline constexpr std::string_view NotANumber = "NaN";

/// The characters written as a backslash and the letter at the same index.
inline constexpr std::string_view EscapedCharacters{"\"\\\a\b\f\n\r\t\0", 9};
inline constexpr std::string_view EscapeLetters = "\"\\abfnrt0";

/// At most 15 significant digits, as "12", "0.0001" or "1E-05".
std::string General(double value);
/// Rounded to 7 significant digits.
std::string General(float value);

/// The general form, always with a point or an exponent so that it reads back as floating.
std::string Floating(double value);
std::string Floating(float value);

/// In quotes, and pure ASCII.
std::string Quoted(std::string_view text);
/// In quotes and followed by the colon. Only quotes and backslashes are escaped.
std::string MemberName(std::string_view name);

}
