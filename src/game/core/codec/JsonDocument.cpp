/*
 * Parses text into a flat array in which a container is followed by its descendants, and looks
 * members up by stepping from sibling to sibling. The constructor checks the size, copies the text
 * and runs the parser once over that copy, where strings are unescaped and names and texts stay as
 * views. Open containers wait on a stack until their end is found, which is when their Span
 * becomes known. A syntax error throws with the offset reached.
 */
#include "game/core/codec/JsonDocument.h"

#include "game/core/codec/JsonText.h"
#include "game/core/codec/Unicode.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <span>

namespace Game {

namespace {

/// Keeps its own stack of open containers. Text is unescaped in place, which never lengthens it.
class Parser {
public:
    Parser(std::span<char> text, std::vector<JsonValue>& values, std::size_t deepest)
        : start(text.data()), at(start), end(start + text.size()), values(values), deepest(deepest) {}

    // For [1,[2]], reading 1 ends at a comma and the loop goes on; reading 2 finds no comma, so
    // both arrays close and the stack is empty. The test comes last because the stack is also
    // empty before the root is read.
    void Run() {
        do {
            if (!ReadValue()) CloseFinishedContainers();
        } while (!open.empty());
        SkipBlanks();
        if (at != end) Fail("text after the value");
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        throw JsonError("Malformed JSON at " + std::to_string(at - start) + ": " + std::string(what));
    }

    std::string_view Rest() const { return {at, end}; }

    void SkipBlanks() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    }

    // Blanks are skipped even when the symbol is absent. ReadScalar relies on this, since
    // AcceptWord looks only at the very next character.
    bool Accept(char symbol) {
        SkipBlanks();
        if (at == end || *at != symbol) return false;
        ++at;
        return true;
    }

    bool AcceptWord(std::string_view word) {
        if (!Rest().starts_with(word)) return false;
        at += word.size();
        return true;
    }

    void Expect(char symbol) {
        if (!Accept(symbol)) Fail(std::string("expected ") + symbol);
    }

    static char Closer(JsonKind container) { return container == JsonKind::Object ? '}' : ']'; }

    /// True when the value is a container whose first child comes next.
    bool ReadValue() {
        const bool isMember = !open.empty() && values[open.back()].Kind == JsonKind::Object;
        // The reference stays valid because nothing else is added to the array before ReadValue
        // returns.
        JsonValue& value = values.emplace_back();
        if (isMember) {
            Expect('"');
            value.Name = ReadText();
            Expect(':');
        }
        if (Accept('{')) return Open(value, JsonKind::Object);
        if (Accept('[')) return Open(value, JsonKind::Array);
        ReadScalar(value);
        return false;
    }

    bool Open(JsonValue& value, JsonKind kind) {
        value.Kind = kind;
        // An empty container is finished at once: its Span stays 1, it is not pushed, and it does
        // not count towards the depth limit.
        if (Accept(Closer(kind))) return false;
        if (open.size() == deepest) Fail("nested more than " + std::to_string(deepest) + " levels deep");
        // Kept as an index, since the array may move its values when it grows.
        open.push_back(values.size() - 1);
        return true;
    }

    void CloseFinishedContainers() {
        // A comma leaves the container open for the next child. ReadValue does not accept a
        // closing bracket there, so [1,] is refused.
        while (!open.empty() && !Accept(',')) {
            JsonValue& container = values[open.back()];
            Expect(Closer(container.Kind));
            // In [1,[2]] the values take indexes 0 to 3. The inner array at 2 closes with a Span
            // of 4 - 2 = 2, the outer one with 4 - 0 = 4.
            container.Span = static_cast<std::uint32_t>(values.size() - open.back());
            open.pop_back();
        }
    }

    void ReadScalar(JsonValue& value) {
        if (Accept('"')) {
            value.Kind = JsonKind::Text;
            value.Text = ReadText();
        } else if (const bool isTrue = AcceptWord("true"); isTrue || AcceptWord("false")) {
            value.Kind = JsonKind::Bool;
            value.Integer = isTrue;
        } else if (!AcceptWord("null")) {
            ReadNumber(value);
        }
    }

    void ReadNumber(JsonValue& value) {
        using Limits = std::numeric_limits<double>;
        value.Kind = JsonKind::Floating;
        // The words are tried before digits, because ReadDigits would take the minus of -Infinity
        // for the start of a number.
        if (AcceptWord(JsonText::Infinity))
            value.Number = Limits::infinity();
        else if (AcceptWord(JsonText::NegativeInfinity))
            value.Number = -Limits::infinity();
        else if (AcceptWord(JsonText::NotANumber))
            value.Number = Limits::quiet_NaN();
        else
            ReadDigits(value);
    }

    void ReadDigits(JsonValue& value) {
        // Anything that is no value at all leaves this empty, and Convert then fails on it.
        const std::string_view digits = Rest().substr(0, Rest().find_first_not_of("0123456789.-+eE"));
        // A point or an exponent decides the kind: 1 is an Integer, 1.0 a Floating. A whole number
        // beyond 64 bits is an error and does not fall back to floating.
        if (digits.find_first_of(".eE") != std::string_view::npos) {
            Convert(digits, value.Number);
        } else {
            Convert(digits, value.Integer);
            value.Kind = JsonKind::Integer;
            value.Number = static_cast<double>(value.Integer);
        }
    }

    // The optional base is passed for hexadecimal only. The position advances after success, so an
    // error reports where the number began.
    template <class Number>
    void Convert(std::string_view digits, Number& number, auto... base) {
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base...);
        if (error != std::errc{} || stop != digits.data() + digits.size()) Fail("expected a value");
        at += digits.size();
    }

    char NextInText() {
        if (at == end) Fail("unfinished text");
        return *at++;
    }

    std::string_view ReadText() {
        // Writing cannot overtake reading: a letter escape turns two characters into one byte, and
        // a surrogate pair turns twelve into four. The view returned ends before the closing
        // quote, while the position is already past it.
        char* const first = at;
        char* out = at;
        for (char symbol = NextInText(); symbol != '"'; symbol = NextInText()) {
            if (symbol == '\\')
                out = Unicode::WriteUtf8(ReadEscape(), out);
            else
                *out++ = symbol;
        }
        return {first, out};
    }

    char32_t ReadEscape() {
        const char letter = NextInText();
        if (letter == 'u') return ReadEscapedCharacter();
        // The slash may be escaped on input but is missing from the shared table, which also
        // decides what gets escaped on output.
        if (letter == '/') return '/';
        const std::size_t index = JsonText::EscapeLetters.find(letter);
        if (index == std::string_view::npos) Fail("unknown escape");
        return static_cast<char32_t>(JsonText::EscapedCharacters[index]);
    }

    char32_t ReadEscapedCharacter() {
        using namespace Unicode;
        const char32_t first = ReadCodeUnit();
        if (IsLowSurrogate(first)) return Replacement;
        if (!IsHighSurrogate(first)) return first;

        char* const afterFirst = at;
        const char32_t second = AcceptWord("\\u") ? ReadCodeUnit() : 0;
        if (!IsLowSurrogate(second)) {
            at = afterFirst;
            return Replacement;
        }
        return FirstSupplementary + ((first & SurrogateMask) << SurrogateBits | (second & SurrogateMask));
    }

    char32_t ReadCodeUnit() {
        constexpr std::size_t Digits = 4;
        constexpr int Hexadecimal = 16;
        // Without this check a shorter tail such as 41 would still parse as a number.
        if (Rest().size() < Digits) Fail("unfinished text");
        std::uint16_t unit = 0;
        Convert(Rest().substr(0, Digits), unit, Hexadecimal);
        return unit;
    }

    char* const start;
    char* at;
    char* const end;
    std::vector<JsonValue>& values;
    const std::size_t deepest;
    std::vector<std::size_t> open;
};

}

const JsonValue* JsonValue::Find(std::string_view name) const {
    if (Kind != JsonKind::Object) return nullptr;
    // Each step jumps over a member's whole Span, so members of nested objects are not matched.
    // The cost grows with the number of members.
    for (const JsonValue& member : *this) {
        if (member.Name == name) return &member;
    }
    return nullptr;
}

const JsonValue& JsonValue::Content() const {
    const JsonValue* content = Find(JsonNames::Content);
    return content ? *content : *this;
}

JsonDocument::JsonDocument(std::string_view text, JsonLimits limits) {
    constexpr std::size_t TypicalBytesPerValue = 10;
    if (text.empty()) throw JsonError("No input");
    if (text.size() > limits.Bytes) {
        throw JsonError(fmt::format("The text is {} bytes long, more than the {} that a document may have", text.size(),
                                    limits.Bytes));
    }
    // The parser overwrites the text while unescaping, and the views must outlive the caller's
    // string.
    characters.assign(text.begin(), text.end());
    // Only an estimate: 100 bytes reserve room for 11 values, and more values just make the array
    // grow.
    values.reserve(text.size() / TypicalBytesPerValue + 1);
    Parser(characters, values, limits.Depth).Run();
}

}
