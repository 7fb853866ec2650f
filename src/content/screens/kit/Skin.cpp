/*
 * Draws the interface's shapes in code and hands them out as sprites. Each public function makes
 * its picture at the first call, keeps it in a local static and returns that same sprite from then
 * on, so a change to a shape shows wherever it is used. Boxes are drawn in pixels and sliced, so
 * that they stretch without bending their corners; round shapes are drawn in a space of 100 x 100
 * units and are not sliced. In both, y runs down.
 */
#include "content/screens/kit/Skin.h"

#include "content/modelling/Canvas.h"
#include "content/modelling/Palette.h"

namespace Content::Skin {

namespace {

// Slicing takes Corner + 2 = 32 pixels from each side, which leaves 72 - 64 = 8 in the middle to
// stretch. A larger Corner needs a larger box.
constexpr int BoxPixels = 72;
constexpr Vec2 BoxMiddle{BoxPixels / 2};
constexpr int DiscPixels = 256;
constexpr Vec2 DiscMiddle{50};

Figure RoundedBox() {
    return Figures::Box(BoxMiddle, Vec2(BoxPixels - 1), Corner);
}

SpritePtr Sliced(const Canvas& canvas, const char* name) {
    return MakeSprite(canvas.Build(), name, Vec4(Corner + 2));
}

Canvas DiscCanvas() {
    return {{DiscPixels, DiscPixels}, {100, 100}};
}

Canvas RimmedDisc(float opacity, float rimWidth, float rimOpacity = 0.6f) {
    Canvas canvas = DiscCanvas();
    canvas.Fill(Figures::Circle(DiscMiddle, 49.5f), Palette::Panel.WithAlpha(opacity));
    // The rim's outer edge stays at 48.5 whatever its width, one unit inside the disc: a width of
    // 2.4 is centred on 47.3 and covers 46.1 to 48.5.
    canvas.Fill(Figures::Ring(DiscMiddle, 48.5f - rimWidth / 2, rimWidth), Colors::White.WithAlpha(rimOpacity));
    return canvas;
}

}

SpritePtr Rounded() {
    static const SpritePtr sprite = Sliced(Canvas(BoxPixels, BoxPixels).Fill(RoundedBox(), Colors::White), "Rounded");
    return sprite;
}

SpritePtr RoundedFrame() {
    static const SpritePtr sprite =
        Sliced(Canvas(BoxPixels, BoxPixels).Fill(RoundedBox() - RoundedBox().Grown(-4), Colors::White), "Frame");
    return sprite;
}

SpritePtr Card() {
    static const SpritePtr sprite = [] {
        Canvas canvas(BoxPixels, BoxPixels);
        canvas.Fill(RoundedBox(), Palette::Panel.WithAlpha(0.95f));
        return Sliced(canvas.Fill(RoundedBox() - RoundedBox().Grown(-2), Colors::White.WithAlpha(0.14f)), "Card");
    }();
    return sprite;
}

SpritePtr Raised() {
    static const SpritePtr sprite = [] {
        const Ink light = Ink::Linear({0, Corner}, Colors::White, {0, BoxPixels - Corner}, Colors::White.Shaded(0.9f));
        Canvas canvas(BoxPixels, BoxPixels);
        // The dark face goes down first. The light one is cut to where the box and its copy 9
        // pixels higher overlap, so a dark lip of 9 pixels shows along the bottom.
        canvas.Fill(RoundedBox(), Colors::White.Shaded(0.62f)).Fill(RoundedBox() & RoundedBox().Moved({0, -9}), light);
        return Sliced(canvas, "Raised");
    }();
    return sprite;
}

SpritePtr Halo() {
    static const SpritePtr sprite =
        Sliced(Canvas(BoxPixels, BoxPixels).Soft(RoundedBox().Grown(-Corner / 2), Corner, Colors::White), "Halo");
    return sprite;
}

SpritePtr Disc() {
    static const SpritePtr sprite =
        MakeSprite(DiscCanvas().Fill(Figures::Circle(DiscMiddle, 49.5f), Colors::White).Build(), "Disc");
    return sprite;
}

SpritePtr Ring() {
    static const SpritePtr sprite =
        MakeSprite(DiscCanvas().Fill(Figures::Ring(DiscMiddle, 46.5f, 6), Colors::White).Build(), "Ring");
    return sprite;
}

SpritePtr OpenRing() {
    constexpr float Opening = 32;  ///< Degrees to each side of straight down: room for the widest cap, "Space".
    // 90 degrees is straight down, so the arc runs from 122 to 418: 296 degrees drawn and 64 left
    // open.
    static const SpritePtr sprite = MakeSprite(
        DiscCanvas().Fill(Figures::Arc(DiscMiddle, 46.5f, 90 + Opening, 450 - Opening, 6), Colors::White).Build(),
        "Open ring");
    return sprite;
}

SpritePtr ThinRing() {
    static const SpritePtr sprite = MakeSprite(RimmedDisc(0, 1.6f, 0.9f).Build(), "Thin ring");
    return sprite;
}

SpritePtr ControlDisc() {
    static const SpritePtr sprite = MakeSprite(RimmedDisc(0.6f, 2.4f).Build(), "Control");
    return sprite;
}

SpritePtr StickBase() {
    static const SpritePtr sprite = [] {
        const Figure marks = Figures::Line({{45, 14}, {50, 9}, {55, 14}}, 2.2f).RepeatedAround(4, DiscMiddle);
        return MakeSprite(RimmedDisc(0.32f, 1.2f).Fill(marks, Colors::White.WithAlpha(0.7f)).Build(), "Stick base");
    }();
    return sprite;
}

SpritePtr StickThumb() {
    static const SpritePtr sprite = [] {
        Canvas canvas = DiscCanvas();
        // The shadow lies two units lower than the thumb and is painted first, so the thumb covers
        // its middle.
        canvas.Soft(Figures::Circle({50, 52}, 43), 8, Palette::Panel.WithAlpha(0.45f));
        canvas.Fill(Figures::Circle(DiscMiddle, 43),
                    Ink::Linear({0, 8}, Colors::White, {0, 92}, Palette::Chrome.Shaded(0.9f)));
        canvas.Fill(Figures::Ring(DiscMiddle, 27, 2.5f), Palette::Steel.WithAlpha(0.55f));
        return MakeSprite(canvas.Build(), "Stick thumb");
    }();
    return sprite;
}

SpritePtr Nothing() {
    static const SpritePtr sprite = MakeSprite(Share(Texture(2, 2)), "Nothing");
    return sprite;
}

SpritePtr Fade() {
    static const SpritePtr sprite = MakeSprite(
        Share(Texture::Generate(128, 2, [](Vec2 uv) { return Colors::White.WithAlpha(SmoothStep(1, 0, uv.x)); })),
        "Fade");
    return sprite;
}

}
