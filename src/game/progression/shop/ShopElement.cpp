/*
 * Dresses the shop's categories and entries in the looks of their catalogue items and hands taps
 * to ShopManager, which does the selecting. An entry sets its sale badge once, at creation, while
 * ShopManager::UpdateInfo has the tags rewritten.
 */
#include "game/progression/shop/ShopElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/shop/SalesManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void ShopElement::SetUP() {
    Icon->Sprite = GameItem->ShopVariables.ItemIcon;
    if (Caption) Caption->Text = GameItem->ShopVariables.Name;
}

void ShopCategory::OnClick() {
    ShopManager::Instance()->ChangeCategory(this);
}

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    Container->SetActive(false);
}

void ShopItem::OnClick() {
    ShopManager::Instance()->SelectItem(this);
}

void ShopItem::UpdateTag() {
    ShopManager& shop = *ShopManager::Instance();
    const ShopIcons& icons = shop.ShopIcons;
    const ShopVariables& terms = GameItem->ShopVariables;
    const auto show = [&](std::string text, SpritePtr icon, Color color) {
        TagText->Text = std::move(text);
        TagText->Tint = color;
        TagIcon->Object().SetActive(icon != nullptr);
        TagIcon->Sprite = std::move(icon);
    };

    // The order of the tests matters: a worn item reads EQUIPPED even if more of it could be
    // bought.
    if (StuffManager::Instance()->AlredyEquiped(*GameItem)) return show("EQUIPPED", nullptr, icons.OwnedColor);
    if (terms.IsHidden() || !shop.ItemAvailableForBuy(*GameItem)) {
        // With playerLvl 10 and a player at level 5, an item that CanBeBought reads LOCKED while
        // it is not in the ledger, and OWNED once it is.
        const bool isOwned = shop.BoughtAlredy(*GameItem) || !GameItem->CanBeBought();
        return isOwned ? show("OWNED", nullptr, icons.OwnedColor)
                       : show("LOCKED", icons.LockedSlotSprite, icons.AvailablePriceColor);
    }
    if (terms.price == 0) return show("FREE", nullptr, icons.OwnedColor);
    show(std::to_string(ShopManager::PriceOf(*GameItem)), terms.gemPrice ? icons.Gems : icons.Money,
         shop.EnoughMoneyToBuyItem(*GameItem) ? icons.AvailablePriceColor : icons.NotAvailablePriceColor);
}

void ShopItem::CheckSale() {
    // GetSale also writes a badge into the sprite, the first one when there is no sale, so the
    // image must be hidden at 0.
    const int percent = SalesManager::Instance()->GetSale(GameItem->ID, SaleImage->Sprite);
    SaleImage->Object().SetActive(percent >= 1);
}

void ShopItem::ScrollIntoView() {
    if (const Ref<ScrollView> view = Object().GetInParents<ScrollView>()) view->Reveal(*Object().Get<Widget>());
}

}
