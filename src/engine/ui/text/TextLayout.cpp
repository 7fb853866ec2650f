/*
 * Turns tagged UTF-8 text into glyphs with pen positions, measured in ems. ReadSymbols takes out
 * the tags and gives each character its glyph and colour, BreakLines divides the symbols into
 * lines, and LayOutText places these downwards from a top at zero.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

struct Symbol {
    char32_t Character = 0;
    const Font::Glyph* Glyph = nullptr;
    std::optional<Color> Ink;
};

// Runs from First up to but not including End. The blank or line break at which a line ends
// belongs to neither that line nor the next.
struct Line {
    std::size_t First = 0;
    std::size_t End = 0;
    float Width = 0;
};

/// Takes a well-formed opening tag off the front of the text.
std::optional<Color> TakeColorTag(std::string_view& text) {
    if (!text.starts_with(OpeningTag)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view digits = text.substr(OpeningTag.size(), end - OpeningTag.size());
    if (digits.starts_with('#')) digits.remove_prefix(1);

    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    // The number has to reach the end of the digits, since from_chars stops at the first character
    // that is not hexadecimal.
    const bool complete = std::from_chars(digits.data(), last, value, 16).ptr == last;
    if (!complete || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
    text.remove_prefix(end + 1);
    // Eight digits carry the alpha last: FF000080 gives the colour FF0000 with an alpha of 128 /
    // 255.
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}

std::vector<Symbol> ReadSymbols(std::string_view text, FontWeight weight) {
    std::vector<Symbol> symbols;
    std::vector<Color> inks;
    while (!text.empty()) {
        // A malformed tag, or a closing one with nothing open, falls through to the last branch
        // and is shown as plain text.
        if (const auto ink = TakeColorTag(text)) {
            inks.push_back(*ink);
        } else if (!inks.empty() && text.starts_with(ClosingTag)) {
            inks.pop_back();
            text.remove_prefix(ClosingTag.size());
        } else if (char32_t character = Utf8::TakeCharacter(text); character != U'\r') {
            if (character == U'\t') character = U' ';
            const auto ink = inks.empty() ? std::nullopt : std::optional(inks.back());
            symbols.push_back({character, &Font::GlyphOf(character, weight), ink});
        }
    }
    return symbols;
}

/// The line that begins at `first`.
Line TakeLine(const std::vector<Symbol>& symbols, std::size_t first, float width) {
    Line line{first, first};
    std::optional<Line> upToBlank;
    for (; line.End < symbols.size() && symbols[line.End].Character != U'\n'; ++line.End) {
        const Symbol& symbol = symbols[line.End];
        // Noted before the blank's width is added, so a line broken here does not count it.
        if (symbol.Character == U' ') upToBlank = line;
        // With advances of 0.5 and a width of 2, "ab cd" overflows at the d and goes back to the
        // blank, which gives "ab" with a width of 1. A line's first symbol is accepted however
        // narrow the width, or BreakLines would never get past it.
        if (line.Width + symbol.Glyph->Advance > width && line.End > first) return upToBlank.value_or(line);
        line.Width += symbol.Glyph->Advance;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Symbol>& symbols, float width) {
    std::vector<Line> lines{TakeLine(symbols, 0, width)};
    while (lines.back().End < symbols.size()) {
        const std::size_t end = lines.back().End;
        // A blank or line break is skipped, while a break inside a word skips nothing. A line
        // break that ends the text adds an empty line.
        const bool separator = symbols[end].Character == U'\n' || symbols[end].Character == U' ';
        lines.push_back(TakeLine(symbols, end + separator, width));
    }
    return lines;
}

}

TextLayout LayOutText(std::string_view text, FontWeight weight, float width, float alignment) {
    const std::vector<Symbol> symbols = ReadSymbols(text, weight);
    const std::vector<Line> lines = BreakLines(symbols, width);

    TextLayout layout;
    layout.Lines = static_cast<int>(lines.size());
    // BreakLines gives at least one line even for an empty text, and max depends on that.
    layout.Size = {std::ranges::max(lines, {}, &Line::Width).Width, layout.Lines * Font::LineHeight};
    float baseline = -Font::Ascent;
    for (const Line& line : lines) {
        // If the widest line has 6 ems, a line of 4 with an alignment of 0.5 begins at 1.
        float pen = (layout.Size.x - line.Width) * alignment;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const Symbol& symbol = symbols[i];
            if (symbol.Character != U' ') layout.Letters.push_back({symbol.Glyph, {pen, baseline}, symbol.Ink});
            pen += symbol.Glyph->Advance;
        }
        baseline -= Font::LineHeight;
    }
    return layout;
}

}
