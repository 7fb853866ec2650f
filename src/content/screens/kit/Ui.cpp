/*
 * Builds styled widgets in layers. Group makes a named child, runs its Placement and returns the
 * object; an Image or a Label then gives it a look, and the controls add a behaviour such as
 * Button, Toggle or Slider and fill in its references. A widget is placed before anything is put
 * in it, because HeightOf reads its size back to work out radii, icons and letters. So a parent
 * needs its size before a control that depends on it is built inside.
 */
#include "content/screens/kit/Ui.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/core/sound/SoundManager.h"

namespace Content::Ui {

namespace {

constexpr float PanelRadius = 34;
constexpr float ButtonRadius = 22;
// The lip of Skin::Raised is 9 pixels, drawn at 22 / 30 of its size with the radius above: about
// 6.6 units. Contents are kept this far off the bottom edge to look centred on the face, so change
// it along with that radius or the sprite.
constexpr float ButtonLip = 6;

Image& Shape(SceneObject& object, SpritePtr sprite, Color color, float radius) {
    Image& image = object.Add<Image>(std::move(sprite), color);
    image.BorderScale = radius / Skin::Corner;
    return image;
}

/// From a source of its own, since a click often hides its button or ends its scene.
void PlayClick() {
    static Ref<AudioSource> source;
    // Made at the first click, and again whenever the reference is found empty. KeepAcrossScenes
    // lets the sound play on after a scene change.
    if (!source) {
        source = SceneObject::Create("Clicks").Add<AudioSource>();
        source->Object().KeepAcrossScenes();
    }
    if (!SoundManager::Instance()->SoundMuted())
        source->PlayOneShot(Sounds::Get("Click"), SoundManager::Instance()->GetSoundValue());
}

float HeightOf(const SceneObject& object) {
    return object.Get<Widget>()->Size().y;
}

Color InkOn(Style style) {
    return style == Style::Primary ? Palette::Panel : Colors::White;
}

/// The track of a slider or a bar, and in it the fill.
Ref<Widget> AddTrack(SceneObject& parent, const Placement& place, Color color, float inset) {
    SceneObject& track = Group(parent, "Track", place);
    const float radius = HeightOf(track) / 2;
    Shape(track, Skin::Rounded(), Sunken, radius);
    SceneObject& area = Group(track, "Area", Fill(Insets::All(inset)));
    // The radius shrinks by the inset, so fill and track keep parallel curves: a bar 54 high with
    // an inset of 3 has radii 27 and 24.
    return Plate(area, "Fill", Fill(), color, radius - inset).Object().Get<Widget>();
}

void AddSwitchLook(SceneObject& look, Color color, Vec2 knobSide) {
    const float height = HeightOf(look);
    Shape(look, Skin::Rounded(), color, height / 2);
    Picture(look, "Knob", At(knobSide, {}, Vec2(height)), Skin::StickThumb());
}

}

Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
    // Captures by value, as the Placement is run later, inside Group, when these parameters are
    // gone.
    return [=](Widget& widget) { widget.Place(anchor, offset, size); };
}

Placement Around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return [=](Widget& widget) { widget.PlaceCenter(anchor, offset, size); };
}

Placement Centered(Vec2 size, Vec2 offset) {
    return At(Anchor::Center, offset, size);
}

Placement Fill(Insets margins, Vec2 from, Vec2 to) {
    return [=](Widget& widget) { widget.Stretch(margins, from, to); };
}

Color ColorOf(Style style) {
    // In the order of Style, whose value is the index: a style added there needs a face at the
    // same place here.
    constexpr Color Faces[] = {Raised, Palette::Amber, Palette::Green, Palette::Health};
    return Faces[static_cast<int>(style)];
}

SceneObject& Group(SceneObject& parent, std::string name, const Placement& place) {
    Widget& widget = AddWidget(parent, std::move(name));
    place(widget);
    return widget.Object();
}

Image& Plate(SceneObject& parent, std::string name, const Placement& place, Color color, float radius) {
    return Shape(Group(parent, std::move(name), place), Skin::Rounded(), color, radius);
}

Image& Frame(SceneObject& parent, std::string name, const Placement& place, Color color, float radius) {
    return Shape(Group(parent, std::move(name), place), Skin::RoundedFrame(), color, radius);
}

SceneObject& Panel(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& panel =
        Shape(Group(parent, std::move(name), place), Skin::Card(), Colors::White, PanelRadius).Object();
    panel.Get<Widget>()->BlocksTouches = true;
    return panel;
}

SceneObject& Scrim(SceneObject& parent, std::string name, float opacity) {
    SceneObject& scrim = Group(parent, std::move(name));
    scrim.Add<Image>(nullptr, Sunken.WithAlpha(opacity));
    scrim.Get<Widget>()->BlocksTouches = true;
    return scrim;
}

Image& Picture(SceneObject& parent, std::string name, const Placement& place, SpritePtr sprite, Color tint) {
    Image& image = Group(parent, std::move(name), place).Add<Image>(std::move(sprite), tint);
    image.KeepsAspect = true;
    return image;
}

Label& Text(SceneObject& parent, std::string name, const Placement& place, std::string text, float size,
            Vec2 alignment) {
    Label& label = Group(parent, std::move(name), place).Add<Label>(std::move(text), size);
    label.Alignment = alignment;
    return label;
}

Label& Heading(SceneObject& parent, std::string name, const Placement& place, std::string text, float size,
               Vec2 alignment) {
    Label& label = Text(parent, std::move(name), place, std::move(text), size, alignment);
    label.Weight = FontWeight::Black;
    return label;
}

Label& Paragraph(SceneObject& parent, std::string name, const Placement& place, std::string text, float size,
                 Vec2 alignment) {
    Label& label = Text(parent, std::move(name), place, std::move(text), size, alignment);
    label.Wraps = true;
    return label;
}

Button& BlankButton(SceneObject& parent, std::string name, const Placement& place, Style style) {
    SceneObject& object = Group(parent, std::move(name), place);
    Shape(object, Skin::Raised(), ColorOf(style), ButtonRadius);
    Button& button = object.Add<Button>();
    // Subscribed here, so text and icon buttons click too; RoundButton does not pass through here
    // and stays silent.
    button.Clicked.Subscribe(PlayClick);
    return button;
}

Button& TextButton(SceneObject& parent, std::string name, const Placement& place, std::string text, Style style,
                   Icon icon) {
    Button& button = BlankButton(parent, std::move(name), place, style);
    // Everything inside scales with the height. At 112 the side margin is 26.9, the icon 51.5 and
    // the letters 43.7; with an icon the text begins at 26.9 + 51.5 + 10.8 = 89.2, clear of the
    // icon's end at 32.3 + 51.5 = 83.8.
    const float height = HeightOf(button.Object());
    const float side = height * 0.24f;
    Insets room{side, 0, side, ButtonLip};
    if (icon != Icon::None) {
        const Vec2 size(height * 0.46f);
        Picture(button.Object(), "Icon", At(Anchor::Left, {side * 1.2f, ButtonLip / 2}, size), Icons::Plain(icon),
                InkOn(style));
        room.Left += size.x + side * 0.4f;
    }
    Label& label = Heading(button.Object(), "Text", Fill(room), std::move(text), height * 0.39f);
    label.Tint = InkOn(style);
    label.Outline.A = style == Style::Primary ? 0 : 0.3f;
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, const Placement& place, Icon icon, Style style) {
    Button& button = BlankButton(parent, std::move(name), place, style);
    const Placement middle = Fill({0, 0, 0, ButtonLip}, Vec2(0.2f), Vec2(0.8f));
    Picture(button.Object(), "Icon", middle, Icons::Plain(icon), InkOn(style));
    return button;
}

Button& RoundButton(SceneObject& parent, std::string name, const Placement& place, Icon icon) {
    SceneObject& object = Picture(parent, std::move(name), place, Skin::ControlDisc()).Object();
    object.Get<Widget>()->RoundHitArea = true;
    // For Icon::None the child is still made and just switched off, so a caller can find it and
    // give it a picture later.
    Picture(object, "Icon", Fill({}, Vec2(0.21f), Vec2(0.79f)), Icons::Plain(icon)).SetEnabled(icon != Icon::None);
    return object.Add<Button>();
}

Toggle& Switch(SceneObject& parent, std::string name, const Placement& place, bool on) {
    SceneObject& object = Group(parent, std::move(name), place);
    Toggle& toggle = object.Add<Toggle>();
    toggle.OnLook = Group(object, "On");
    toggle.OffLook = Group(object, "Off");
    AddSwitchLook(*toggle.OnLook, Palette::Amber, Anchor::Right);
    AddSwitchLook(*toggle.OffLook, Raised, Anchor::Left);
    // Set before the sound is subscribed, so that building a switch that starts on cannot click.
    toggle.SetOn(on);
    toggle.Changed.Subscribe([](bool) { PlayClick(); });
    return toggle;
}

Slider& SliderControl(SceneObject& parent, std::string name, const Placement& place, float min, float max) {
    constexpr float Knob = 60;
    constexpr float HalfTrack = 9;
    SceneObject& object = Group(parent, std::move(name), place);
    Slider& slider = object.Add<Slider>();
    // The two anchors span a line of no height, and the negative margins open it to 2 * 9 = 18
    // units. Half a knob is kept free at each end, so the knob stays inside the control at both
    // ends of the range.
    const Placement middle = Fill({Knob / 2, -HalfTrack, Knob / 2, -HalfTrack}, Anchor::Left, Anchor::Right);
    slider.Fill = AddTrack(object, middle, Palette::Amber, 0);
    // The knob goes beside the fill, in the area around it, so both are measured against the same
    // width.
    SceneObject& area = *slider.Fill->Object().Parent();
    slider.Handle = Picture(area, "Knob", Centered(Vec2(Knob)), Skin::StickThumb()).Object().Get<Widget>();
    slider.SetRange(min, max);
    return slider;
}

Slider& Bar(SceneObject& parent, std::string name, const Placement& place, Color color) {
    SceneObject& object = Group(parent, std::move(name), place);
    object.Add<WidgetGroup>().TakesTouches = false;
    Slider& slider = object.Add<Slider>();
    slider.Fill = AddTrack(object, Fill(), color, 3);
    slider.SetValue(0);
    return slider;
}

ScrollView& List(SceneObject& parent, std::string name, const Placement& place, bool horizontal) {
    SceneObject& object = Group(parent, std::move(name), place);
    object.Add<ClipArea>();
    ScrollView& view = object.Add<ScrollView>();
    view.Horizontal = horizontal;
    // The content is pinned to the edge where the list starts and has no length along the
    // scrolling way until something sizes it. The pivot set below lies on the same edge, so a
    // growing list extends away from it, down or to the right.
    const Placement edge =
        horizontal ? Fill({}, Anchor::BottomLeft, Anchor::TopLeft) : Fill({}, Anchor::TopLeft, Anchor::TopRight);
    view.Content = Group(object, "Content", edge).Get<Widget>();
    view.Content->SetPivot(horizontal ? Anchor::Left : Anchor::Top);
    return view;
}

void BindKey(SceneObject& control, const Key& key, std::string caption) {
    constexpr float CapHeight = 32;
    control.Add<KeyButton>(std::vector{key});
    if (caption.empty()) caption = key;
    // About 12 units a letter and 16 of padding, but never narrower than high: "E" would need 28
    // and gets 32, "Space" gets 76.
    const Vec2 size(std::max(CapHeight, 16 + 12.f * caption.size()), CapHeight);
    // Centred 4 units above the control's bottom edge, so a cap 32 high hangs 12 below it and
    // reaches 20 into it, where Skin::OpenRing leaves its gap.
    SceneObject& cap =
        Plate(control, "Key", Around({0.5f, 0}, {0, 4}, size), Palette::White.WithAlpha(0.9f), 8).Object();
    Label& label = Heading(cap, "Text", Fill({4, 0, 4, 0}), std::move(caption), 20);
    label.Tint = Palette::Panel;
    label.Outline.A = 0;
}

}
