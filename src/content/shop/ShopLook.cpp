/*
 * Draws the shop's sprites and builds the small widgets that its screens share. Faces, lettered
 * buttons and sale badges are painted on canvases at run time; Sprites and SaleBadge keep what
 * they have drawn, so later calls hand out the same pictures. The other functions put together
 * tiles, dialogs, centred rows, click sounds and pulsing markers, and leave it to the caller to
 * link or show them.
 */
#include "content/shop/ShopLook.h"

#include "content/modelling/Canvas.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/text/Font.h"
#include "game/core/sound/BaseSoundController.h"

namespace Content::ShopLook {

namespace {

SpritePtr Face(const char* name, Color top, Color bottom, Color rim, float rimWidth) {
    constexpr float Size = 96, Radius = 20;
    const Figure box = Figures::Box(Vec2(Size / 2), Vec2(Size - 1), Radius);
    Canvas canvas({Size, Size}, Vec2(Size));
    // Subtracting the box shrunk by `rimWidth` from the box leaves a ring just inside its edge,
    // which is painted over the gradient.
    canvas.Fill(box, Ink::Linear({0, 0}, top, {0, Size}, bottom)).Fill(box - box.Grown(-rimWidth), rim);
    // The sliced border is 22, a little more than the corner radius of 20, so corners keep their
    // shape and only the middle 52 of the 96 units stretch.
    return MakeSprite(canvas.Build(), name, Vec4(Radius + 2));
}

/// Writes in the interface's own typeface, on a canvas whose units are pixels.
void Write(Canvas& canvas, std::string_view text, Vec2 center, int lineHeight, Color color) {
    const Texture letters = Font::Render(text, lineHeight);
    // Rounded down to whole pixels, so that each canvas pixel meets one pixel of the rendered text
    // instead of falling between two.
    const Vec2 corner = glm::floor(center - letters.Size() / 2.f);
    canvas.Fill(Figures::BoxBetween(corner + 1.f, corner + letters.Size() - 1.f), Ink([&](Vec2 point) {
                    // The clamp keeps the lookup inside the texture at its edges. Only the alpha
                    // is read from the text; the colour comes from the argument.
                    const glm::ivec2 pixel = glm::clamp(point - corner, Vec2(0), letters.Size() - 1.f);
                    return color.WithAlpha(letters.At(pixel.x, pixel.y).A / 255.f);
                }));
}

/// The shop swaps the equip button's whole picture, so its word is part of that.
SpritePtr LetteredButton(const char* word, Ui::Style style, Color ink) {
    const Color color = Ui::ColorOf(style);
    const Figure box = Figures::Box(ButtonSize / 2.f, ButtonSize - 1.f, 22);
    Canvas canvas(ButtonSize, ButtonSize);
    canvas.Fill(box, color.Shaded(0.62f));
    // The lighter face is the box cut by a copy of itself moved up by 7, so a darker strip 7 high
    // stays visible along the bottom. The word is raised by 3 to sit in the middle of that face.
    canvas.Fill(box & box.Moved({0, -7}), Ink::Linear({0, 0}, color, {0, ButtonSize.y}, color.Shaded(0.9f)));
    Write(canvas, word, ButtonSize / 2.f - Vec2(0, 3), 54, ink);
    return MakeSprite(canvas.Build(), word);
}

GraphPtr Pulsing() {
    static const GraphPtr graph = [] {
        AnimationClip clip{.Name = "Pulse", .Length = 0.9f, .Loops = true};
        // Ends on the scale it starts with, so the loop has no jump. The track finds its target by
        // name: AddMarker must call the child "Glow".
        clip.Track("Glow").Scale = {{0, Vec3(1)}, {0.45f, Vec3(1.1f), Easing::Smooth}, {0.9f, Vec3(1), Easing::Smooth}};
        GraphBuilder builder("Marker");
        builder.Layer().State(Share(std::move(clip)));
        return builder.Build();
    }();
    return graph;
}

}

const ShopIcons& Sprites() {
    constexpr Color Faint = Colors::White.WithAlpha(0.12f);
    constexpr Color Dark = Palette::Panel.WithAlpha(0.9f);
    // Drawn at the first call and kept from then on.
    static const ShopIcons sprites{
        .Money = Icons::Colored(Icon::Money),
        .Gems = Icons::Colored(Icon::Gem),
        .Equip = LetteredButton("EQUIP", Ui::Style::Primary, Palette::Panel),
        .Unequip = LetteredButton("EQUIPPED", Ui::Style::Normal, Colors::White),
        .LockedSlotSprite = Icons::Colored(Icon::Lock),
        .ShopButtonOff = Face("Entry", Color::Hex(0x8B9BB8), Color::Hex(0x3D4A63), Faint, 2),
        .ShopItemOn = Face("Selected entry", Color::Hex(0xD3DDEE), Color::Hex(0x66789B), Palette::Amber, 6),
        .ShopCategoryOn = Face("Open category", Palette::Amber, Palette::Orange, Colors::White.WithAlpha(0.35f), 2),
        .ShopCategoryOff = Face("Category", Dark, Dark, Faint, 2),
        .AvailablePriceColor = Colors::White,
        .NotAvailablePriceColor = Palette::Health.Shaded(1.15f),
        .OwnedColor = Palette::Spark,
    };
    return sprites;
}

SpritePtr SaleBadge(int percent) {
    static std::map<int, SpritePtr> badges;
    // The first request for a percentage inserts an empty pointer, which is filled below through
    // this reference. A second request for 10 finds the sprite and draws nothing.
    SpritePtr& badge = badges[percent];
    if (badge) return badge;
    const Vec2 middle(64);
    const Figure burst = Figures::Star(middle, 14, 60, 52);
    Canvas canvas(128, 128);
    // The white edge grows the star from 60 to 63, just inside the 64 units between the middle and
    // the border.
    canvas.Fill(burst.Grown(3), Colors::White).Fill(burst, Palette::Health);
    Write(canvas, fmt::format("-{}%", percent), middle, 46, Colors::White);
    return badge = MakeSprite(canvas.Build(), fmt::format("Sale {}", percent));
}

Image& Tile(SceneObject& parent, std::string name, const Ui::Placement& place, SpritePtr face) {
    return Ui::Group(parent, std::move(name), place).Add<Image>(std::move(face));
}

SceneObject& Dialog(SceneObject& parent, std::string name, Vec2 size, std::string title, Callback<> close) {
    SceneObject& card = Ui::Panel(parent, std::move(name), Ui::Centered(size));
    // The title is centred and 300 narrower than the card, which keeps 150 free on each side,
    // enough to stay clear of the cross.
    Ui::Heading(card, "Title", Ui::At(Anchor::Top, {0, -34}, {size.x - 300, 76}), std::move(title));
    WithBackKey(AddCloseButton(card)).Clicked.Subscribe(std::move(close));
    return card;
}

void MakeRow(SceneObject& object, float spacing) {
    StackLayout& row = object.Add<StackLayout>();
    row.Direction = StackDirection::Right;
    row.Spacing = spacing;
    row.Alignment = Anchor::Center;
}

Callback<> Chime(SceneObject& object, std::string_view sound) {
    // GetOrAdd lets several sounds on one object share a source. The clip is looked up now, not at
    // the click.
    const Ref<AudioSource> source = object.GetOrAdd<AudioSource>();
    object.GetOrAdd<BaseSoundController>();
    return [source, clip = Sounds::Get(sound)] { source->PlayOneShot(clip); };
}

SceneObject& AddMarker(SceneObject& parent, const Ui::Placement& place, float radius) {
    SceneObject& marker = Ui::Group(parent, "Marker", place);
    // The pulse scales this child and not the marker, so the marker's own placement stays as the
    // caller set it. The inner frame is inset by 3 and its radius is smaller by 3, which keeps the
    // corners concentric.
    SceneObject& glow = Ui::Frame(marker, "Glow", Ui::Fill(), Palette::Spark, radius).Object();
    Ui::Frame(glow, "Inner", Ui::Fill(Insets::All(3)), Palette::Amber, radius - 3);
    // Unscaled, so that it goes on pulsing while the game is paused.
    marker.Add<Animator>(Pulsing()).Clock = AnimatorClock::Unscaled;
    marker.SetActive(false);
    return marker;
}

}
