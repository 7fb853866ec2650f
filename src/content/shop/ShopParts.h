#pragma once

#include "content/shop/ShopLook.h"
#include "game/progression/shop/ShopManager.h"

// The parts of the shop screen. Each builds its widgets and links them to the shop.
namespace Content::ShopParts {

/// Fills the card that describes the selected item, but for its foot, where the buttons are.
void AddInfoPanels(SceneObject& card, SceneObject& foot, ShopManager& shop);
/// The slot dialogs, the gem packs and the exchange.
void AddDialogs(SceneObject& screen, ShopManager& shop);
/// What the HUD shows of the player's goods: the consumables, free money and running power-ups.
void AddHudGoods(const Scene& scene, Button& shopButton);

}
