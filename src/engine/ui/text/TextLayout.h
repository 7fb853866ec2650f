#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/ui/text/Font.h"

namespace Engine {

inline constexpr char32_t ReplacementCharacter = Utf8::Replacement;

/// A text broken into lines, in ems. The origin is its top left corner and y runs up.
struct TextLayout {
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    struct Letter {
        const Font::Glyph* Glyph = nullptr;
        Vec2 Pen{0};
        std::optional<Color> Ink;  ///< From a colour tag.
    };

    std::vector<Letter> Letters;  ///< Without the blanks.
    Vec2 Size{0};
    int Lines = 0;
};

/// Breaks lines at line feeds and, past `width`, at blanks (or inside a word that alone is too long). `<color=RRGGBB>`
/// and `</color>` colour what is between them; the number may have a leading '#' and two more digits for alpha.
/// `alignment` places each line within the widest: 0 left, 1 right.
TextLayout LayOutText(std::string_view text, FontWeight weight, float width = TextLayout::Unlimited,
                      float alignment = 0);

}
