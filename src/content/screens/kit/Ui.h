#pragma once

#include "content/modelling/Palette.h"
#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Skin.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"

/// The styled widgets that every screen is made of. Each function adds a named child to `parent`; sizes are units of a
/// 1920 x 1080 screen, and y runs up.
///
///     SceneObject& card = Ui::Panel(screen, "Offer", Ui::Centered({900, 500}));
///     Ui::Heading(card, "Title", Ui::At(Anchor::Top, {0, -30}, {800, 70}), "Buy slot?");
///     Ui::TextButton(card, "Buy", Ui::At(Anchor::Bottom, {0, 40}, {320, 110}), "BUY", Ui::Style::Primary)
///         .Clicked.Subscribe(&shop, &Shop::Buy);
namespace Content::Ui {

/// Where a widget goes in its parent.
using Placement = std::function<void(Widget&)>;

/// The widget's own `anchor` point lies `offset` from the parent's.
Placement At(Vec2 anchor, Vec2 offset, Vec2 size);
/// The widget's centre lies `offset` from the parent's `anchor` point.
Placement Around(Vec2 anchor, Vec2 offset, Vec2 size);
Placement Centered(Vec2 size, Vec2 offset = {});
/// Stretched over the parent, or over the part of it between two anchors.
Placement Fill(Insets margins = {}, Vec2 from = {0, 0}, Vec2 to = {1, 1});

inline constexpr float Margin = 28;  ///< Between the screen's edge and anything on it.
inline constexpr Color MutedText = Color::Hex(0xAEB9C9);
inline constexpr Color Raised = Color::Hex(0x3A475E);               ///< Of what stands out from a panel.
inline constexpr Color HudPlate = Palette::Panel.WithAlpha(0.76f);  ///< Behind what is read over the world.
inline constexpr Color Sunken = Color::Hex(0x070A10, 0.7f);

enum class Style { Normal, Primary, Good, Bad };
Color ColorOf(Style style);

// Surfaces

/// An invisible rectangle.
SceneObject& Group(SceneObject& parent, std::string name, const Placement& place = Fill());
/// A rounded rectangle of one colour.
Image& Plate(SceneObject& parent, std::string name, const Placement& place, Color color = HudPlate, float radius = 18);
Image& Frame(SceneObject& parent, std::string name, const Placement& place, Color color, float radius = 18);
/// The dark rounded card of a dialog or a menu. It swallows touches.
SceneObject& Panel(SceneObject& parent, std::string name, const Placement& place);
/// Dims and blocks everything behind it.
SceneObject& Scrim(SceneObject& parent, std::string name, float opacity = 0.6f);
/// Keeps the sprite's aspect.
Image& Picture(SceneObject& parent, std::string name, const Placement& place, SpritePtr sprite,
               Color tint = Colors::White);

// Texts

Label& Text(SceneObject& parent, std::string name, const Placement& place, std::string text, float size = 36,
            Vec2 alignment = Anchor::Center);
/// In the heavy weight: titles and numbers.
Label& Heading(SceneObject& parent, std::string name, const Placement& place, std::string text, float size = 56,
               Vec2 alignment = Anchor::Center);
/// Wraps.
Label& Paragraph(SceneObject& parent, std::string name, const Placement& place, std::string text, float size = 36,
                 Vec2 alignment = Anchor::Center);

// Controls. A button's own object has its face's Image; its children are "Text" and "Icon".

/// A face with nothing on it, that clicks audibly.
Button& BlankButton(SceneObject& parent, std::string name, const Placement& place, Style style = Style::Normal);
Button& TextButton(SceneObject& parent, std::string name, const Placement& place, std::string text,
                   Style style = Style::Normal, Icon icon = Icon::None);
Button& IconButton(SceneObject& parent, std::string name, const Placement& place, Icon icon,
                   Style style = Style::Normal);
/// A silent translucent disc over the world: the touch controls and the HUD's buttons. Add a `ButtonHandler` to it to
/// hold a virtual button.
Button& RoundButton(SceneObject& parent, std::string name, const Placement& place, Icon icon);
/// Best about 130 x 68.
Toggle& Switch(SceneObject& parent, std::string name, const Placement& place, bool on = false);
/// Best about 70 high.
Slider& SliderControl(SceneObject& parent, std::string name, const Placement& place, float min = 0, float max = 1);
/// A slider that only shows a value, and lets touches through.
Slider& Bar(SceneObject& parent, std::string name, const Placement& place, Color color);
/// A clipped view. Its `Content` is as wide (or high) as the view: give that a layout with `FitsContent`.
ScrollView& List(SceneObject& parent, std::string name, const Placement& place, bool horizontal = false);

/// Lets a key work the control, and shows a small key cap with `caption` (the key's name when empty) at its corner.
void BindKey(SceneObject& control, const Key& key, std::string caption = {});

}
