#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}

namespace Game {

class ShopDialogPanel;
class ShopInfoPanelManager;

/// The parts of the shop screen.
struct ShopLinks {
    Ref<SceneObject> Categories;  ///< The parent of the category buttons. The shop is open while it is active.
    Ref<SceneObject> Elements;    ///< The parent of the categories' containers.
    Ref<ShopInfoPanelManager> InfoPanelManager;
    Ref<Image> PriceIcon;
    Ref<Label> Price;
    Ref<SceneObject> BuyPanel;
    Ref<SceneObject> ExchangePanel;
    Ref<SceneObject> EquipButton;  ///< Has an image.
    Ref<SceneObject> BuyButton;
    Ref<SceneObject> OpenExchangePanelButton;  ///< In place of the buy button while the player cannot pay.
    Ref<SceneObject> DialogPanelPlaceholder;   ///< The backdrop of any dialog.
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<Image> Background;  ///< Covers the preview while its camera travels.
};

struct ShopIcons {
    SpritePtr Money;
    SpritePtr Gems;
    SpritePtr Equip;
    SpritePtr Unequip;
    SpritePtr LockedSlotSprite;
    SpritePtr ShopButtonOff;  ///< Behind an entry that is not selected.
    SpritePtr ShopItemOn;
    SpritePtr ShopCategoryOn;
    SpritePtr ShopCategoryOff;
    Color AvailablePriceColor;
    Color NotAvailablePriceColor;
    Color OwnedColor;
};

}
