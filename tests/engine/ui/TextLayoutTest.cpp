/*
 * Checks how text is turned into placed letters: decoding of bytes, colour tags, and breaking into
 * lines. Set() lays out a text in one weight, without a width limit unless one is given.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TextLayout Set(std::string_view text, float width = TextLayout::Unlimited) {
    return LayOutText(text, FontWeight::Medium, width);
}

TEST(TextLayout, MalformedBytesAndMissingGlyphsBecomeOneReplacementEach) {
    const Font::Glyph* replacement = &Font::GlyphOf(ReplacementCharacter, FontWeight::Medium);
    // Each has one fault between two letters, so three letters in all; the last is well formed but
    // has no glyph in the font.
    for (const char* text : {"a\xFFz", "a\x80z", "a\xE2\x82z", "a\xC0\xAFz", "a\xED\xA0\x80z", "a\xF0\x9F\x98\x80z"}) {
        const TextLayout layout = Set(text);
        ASSERT_EQ(layout.Letters.size(), 3u) << text;
        EXPECT_EQ(layout.Letters[1].Glyph, replacement);
    }
    EXPECT_EQ(Set("\xF0\x9F").Letters.size(), 1u);
    EXPECT_NE(Set("\xD0\x96").Letters[0].Glyph, replacement);
    EXPECT_GT(Font::FieldOf(*replacement).Area.Width(), 0);
}

TEST(TextLayout, ColourTagsNestAndBrokenOnesAreShownAsTheyAre) {
    const TextLayout layout = Set("<color=FF0000>a<color=#00FF0080>b</color>c</color>d");
    ASSERT_EQ(layout.Letters.size(), 4u);
    EXPECT_EQ(layout.Letters[0].Ink, Colors::Red);
    EXPECT_EQ(layout.Letters[1].Ink, Colors::Green.WithAlpha(128 / 255.f));
    EXPECT_EQ(layout.Letters[2].Ink, Colors::Red);
    EXPECT_FALSE(layout.Letters[3].Ink);

    for (std::string_view text : {"<color=", "<color=>", "<color=12345G>", "</color>"}) {
        EXPECT_EQ(Set(text).Letters.size(), text.size());
    }
}

TEST(TextLayout, WrapsAtBlanksAndInsideOverlongWords) {
    // The small margin keeps rounding from breaking a line that just fits.
    const float width = Set("harbour city").Size.x + 0.01f;
    EXPECT_EQ(Set("harbour city harbour city", width).Lines, 2);
    EXPECT_EQ(Set("a\n\nb", width).Lines, 3);

    const TextLayout word = Set(std::string(40, 'm'), width);
    EXPECT_EQ(word.Letters.size(), 40u);
    EXPECT_LE(word.Size.x, width);
    // Even at no width each line takes one letter, so the layout comes to an end.
    EXPECT_EQ(Set("abc", 0).Lines, 3);
}

}
