/*
 * Paints icon figures into square sprites in three looks: plain white, glossy with a dark rim, and
 * white on a coloured disc. Each look builds a name and a paint function and hands both to one
 * shared cache, which paints a name at its first use and returns the same sprite afterwards.
 */
#include "content/screens/kit/Icons.h"

#include <map>

#include "content/modelling/Canvas.h"
#include "content/modelling/Palette.h"
#include "engine/base/Text.h"

namespace Content::Icons {

namespace {

constexpr int Pixels = 128;
constexpr Vec2 Middle{50, 50};

Color OwnColor(Icon icon) {
    switch (icon) {
        case Icon::Money: return Palette::Money;
        case Icon::Gem: return Palette::Gems;
        case Icon::Heart:
        case Icon::Hospital: return Palette::Health;
        case Icon::Bolt: return Palette::Stamina;
        case Icon::Star:
        case Icon::Trophy:
        case Icon::Crown:
        case Icon::Gift:
        case Icon::Quest:
        case Icon::Warning:
        case Icon::Heading: return Palette::Amber;
        default: return Colors::White;
    }
}

// The name has to cover everything that changes the picture, as paint is not run again for a known
// name. That is why the coloured looks add the colour, with "in" or "on" to tell them apart.
// Sprites stay in the map until the program ends.
SpritePtr Cached(const std::string& name, const std::function<void(Canvas&)>& paint) {
    static std::map<std::string, SpritePtr> sprites;
    SpritePtr& sprite = sprites[name];
    if (!sprite) {
        Canvas canvas({Pixels, Pixels}, {100, 100});
        paint(canvas);
        sprite = MakeSprite(canvas.Build(), name, Vec4(0), Pixels);
    }
    return sprite;
}

Ink Glossy(Color color) {
    return Ink::Linear({50, 10}, Lerp(color, Colors::White, 0.35f), {50, 90}, color.Shaded(0.88f));
}

}

SpritePtr Plain(Icon icon) {
    // None must stop here, because FigureOf fails for it.
    if (icon == Icon::None) return nullptr;
    return Cached(EnumName(icon), [&](Canvas& canvas) { canvas.Fill(FigureOf(icon), Colors::White); });
}

SpritePtr Colored(Icon icon) {
    return Colored(icon, OwnColor(icon));
}

SpritePtr Colored(Icon icon, Color color) {
    if (icon == Icon::None) return nullptr;
    return Cached(EnumName(icon) + " in " + Format::Hex(color), [&](Canvas& canvas) {
        // Shrinking makes room for the rim: an edge at x = 6 moves to about 9.5, and the rim of 5
        // then reaches 4.5, still inside the canvas.
        const Figure figure = FigureOf(icon).Scaled(0.92f, Middle);
        canvas.Fill(figure.Grown(5), Palette::Panel).Fill(figure, Glossy(color));
    });
}

SpritePtr Badge(Icon icon, Color color) {
    if (icon == Icon::None) return nullptr;
    return Cached(EnumName(icon) + " on " + Format::Hex(color), [&](Canvas& canvas) {
        // Painted from the largest disc to the smallest, so what remains visible is a dark rim of
        // 3 units, a white ring of 6 and the coloured disc under the icon.
        canvas.Fill(Figures::Circle(Middle, 49), Palette::Panel.WithAlpha(0.7f))
            .Fill(Figures::Circle(Middle, 46), Colors::White)
            .Fill(Figures::Circle(Middle, 40), Ink::Linear({50, 10}, color, {50, 90}, color.Shaded(0.78f)))
            .Fill(FigureOf(icon).Scaled(0.64f, Middle), Colors::White);
    });
}

}
