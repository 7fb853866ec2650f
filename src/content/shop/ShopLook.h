#pragma once

#include "content/screens/Panels.h"
#include "game/progression/shop/ShopLinks.h"

// What the screens that hand out and sell things have in common.
namespace Content::ShopLook {

inline constexpr Vec2 ButtonSize{420, 116};

const ShopIcons& Sprites();
/// A starburst that says "-10%".
SpritePtr SaleBadge(int percent);
/// The sliced face of an entry or a slot.
Image& Tile(SceneObject& parent, std::string name, const Ui::Placement& place, SpritePtr face);

/// A card over the middle of the screen with a title and a cross, which calls `close`.
SceneObject& Dialog(SceneObject& parent, std::string name, Vec2 size, std::string title, Callback<> close);
/// Lines the object's children up in a centred row.
void MakeRow(SceneObject& object, float spacing);
/// Plays the sound of that name, whether or not the game is paused. The object must be active by then.
Callback<> Chime(SceneObject& object, std::string_view sound);
/// A hidden frame that pulses around its parent.
SceneObject& AddMarker(SceneObject& parent, const Ui::Placement& place = Ui::Fill(Insets::All(-8)), float radius = 28);

}
