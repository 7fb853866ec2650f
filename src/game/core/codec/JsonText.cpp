/*
 * Spells numbers and strings for stored text. Floats are widened to a double and then share its
 * path, and Floating adds to the general form only what marks a number as floating. Quoted goes
 * through text character by character and escapes by table or code unit, while MemberName copies
 * bytes.
 */
#include "game/core/codec/JsonText.h"

#include "engine/base/Utf8.h"
#include "game/core/codec/Unicode.h"

#include <fmt/core.h>
#include <charconv>
#include <cmath>
#include <limits>

namespace Game::JsonText {

namespace {

/// The double that has the float's seven significant digits. The largest floats would not survive that rounding.
double Widen(float value) {
    if (!std::isfinite(value) || std::abs(value) == std::numeric_limits<float>::max()) return value;
    // One digit before the point and six after make seven. 0.1f is about 0.100000001490116 as a
    // double; by way of "1.000000e-01" it becomes 0.1 and prints as such.
    const std::string digits = fmt::format("{:.6e}", value);
    double widened = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

void AppendCodeUnit(std::string& out, char32_t unit) {
    out += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
}

void AppendNonAscii(std::string& out, char32_t character) {
    using namespace Unicode;
    if (character < FirstSupplementary) return AppendCodeUnit(out, character);
    AppendCodeUnit(out, HighSurrogates + ((character - FirstSupplementary) >> SurrogateBits));
    AppendCodeUnit(out, LowSurrogates + (character & SurrogateMask));
}

}

std::string General(double value) {
    if (std::isnan(value)) return std::string(NotANumber);
    if (std::isinf(value)) return std::string(value > 0 ? Infinity : NegativeInfinity);
    // Negative zero equals 0 too, so it loses its sign.
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

std::string General(float value) {
    return General(Widen(value));
}

std::string Floating(double value) {
    std::string text = General(value);
    // 12 becomes "12.0", while "1E-05" stays. Infinity and NaN must stay bare to be recognised as
    // words.
    if (std::isfinite(value) && text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

std::string Floating(float value) {
    return Floating(Widen(value));
}

std::string Quoted(std::string_view text) {
    constexpr char32_t LastAscii = 127;
    std::string out = "\"";
    while (!text.empty()) {
        // A character written in more bytes than it needs keeps its value in stored text; the screens replace it.
        const char32_t character = Engine::Utf8::TakeCharacter(text, Engine::Utf8::Overlong::Decoded);
        const auto symbol = static_cast<char>(character);
        // Tested before the table, because the cast to char drops the upper bits: U+0122 would
        // look like a quote.
        if (character > LastAscii) {
            AppendNonAscii(out, character);
        } else if (const std::size_t escape = EscapedCharacters.find(symbol); escape != std::string_view::npos) {
            out += {'\\', EscapeLetters[escape]};
        } else {
            out += symbol;
        }
    }
    return out + '"';
}

std::string MemberName(std::string_view name) {
    std::string out = "\"";
    for (const char symbol : name) {
        if (symbol == '"' || symbol == '\\') out += '\\';
        out += symbol;
    }
    return out + "\":";
}

}
