/*
 * Drives the shop screen: which category is open, which entry is selected and which dialog is up.
 * Choosing a category selects its first entry, and selecting an entry updates the preview and ends
 * in UpdateInfo, directly or by way of Give. UpdateInfo derives the buttons, price, info panel and
 * tags from the selected item, so it has to run after any change to ownership, equipment or
 * balance.
 */
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemSkin.h"
#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/dialogs/ShopDialogPanel.h"
#include "game/progression/shop/info/ShopInfoPanelManager.h"
#include "game/progression/shop/preview/PreviewManager.h"

namespace Game {

bool ShopManager::IsOpen() {
    const Ref<ShopManager> shop = Instance();
    // A shop without a screen is never open.
    return shop && shop->Links.Categories && shop->Links.Categories->IsActive();
}

void ShopManager::Enable() {
    // Listeners are told before any category or entry is selected.
    ShopOpeningEvent();
    ChangeCategory(GetFirstCategory());
}

Ref<ShopCategory> ShopManager::GetFirstCategory() const {
    return Links.Categories->GetInChildren<ShopCategory>();
}

Ref<ShopItem> ShopManager::GetFirstItemInCategory(const ShopCategory& category) {
    return category.Container->GetInChildren<ShopItem>();
}

Ref<GameItem> ShopManager::SelectedItem() const {
    return currentItem ? currentItem->GameItem : nullptr;
}

void ShopManager::ChangeCategory(Ref<ShopCategory> category) {
    if (!category) return;
    ShowCategory(*category);
    // If the category has no entry, SelectItem returns at once and the previous selection stays.
    SelectItem(GetFirstItemInCategory(*category));
}

void ShopManager::ShowCategory(ShopCategory& category) {
    // The old category is closed first, so that choosing the open one again leaves it visible.
    if (activeCategory) {
        activeCategory->Container->SetActive(false);
        activeCategory->Back->Sprite = ShopIcons.ShopCategoryOff;
    }
    activeCategory = category;
    category.Container->SetActive(true);
    category.Back->Sprite = ShopIcons.ShopCategoryOn;
}

void ShopManager::JumpTo(Place place) {
    if (!place.Entry) return;
    ChangeCategory(place.Category);
    // Selecting the category's first entry a second time would take its clothes off the dummy again.
    if (currentItem != place.Entry) SelectItem(place.Entry);
}

void ShopManager::SelectItem(Ref<ShopItem> item) {
    if (!item) return;
    // Has to be compared before currentItem is overwritten below.
    const bool isSameEntry = item == currentItem;
    if (currentItem) currentItem->Back->Sprite = ShopIcons.ShopButtonOff;
    currentItem = item;
    item->Back->Sprite = ShopIcons.ShopItemOn;
    item->ScrollIntoView();
    GameItem& offer = *item->GameItem;
    offer.UpdateItem();

    // Repeated taps on a skin alternate: the first shows it, the second shows the dummy without
    // it, the third shows it again. Any other item is shown on every tap.
    const bool showOrigin = isSameEntry && selected && item->GameItem.Is<GameItemSkin>();
    selected = !showOrigin;
    // There is no room without a preview scene, or while it is still loading.
    if (const Ref<PreviewManager> room = PreviewManager::Instance()) room->ShowItem(*item, showOrigin);
    if (ShowDebug) Log::Info("item selected {0}", item->Object().Name);

    // Give refreshes the screen itself. Its early return for an owned single copy cannot be met
    // here, as ItemAvailableForBuy refuses that item.
    if (offer.ShopVariables.price == 0 && ItemAvailableForBuy(offer))
        Give(offer, false);
    else
        UpdateInfo();
}

void ShopManager::UpdateInfo() {
    // Gifts and gem purchases can arrive before anything has been selected.
    if (!currentItem) return;
    GameItem& item = *currentItem->GameItem;
    const bool isForSale = ItemAvailableForBuy(item);
    const bool isHidden = item.ShopVariables.IsHidden();
    ManageBuyPanel(isForSale && !isHidden, EnoughMoneyToBuyItem(item));

    const bool isEquipped = StuffManager::Instance()->AlredyEquiped(item);
    // Shown only when the item is not for sale, so the equip button and the buy panel never appear
    // together.
    Links.EquipButton->SetActive(!isHidden && !isForSale && ItemAvailableForEquip(item));
    Links.EquipButton->Get<Image>()->Sprite = isEquipped ? ShopIcons.Unequip : ShopIcons.Equip;

    Links.InfoPanelManager->ShowItemInfo(item, BoughtAlredy(item));
    // All entries are retagged, not just the selected one, because a new balance can recolour
    // other prices and a change of equipment can alter other tags.
    for (const Ref<ShopItem>& entry : Links.Elements->GetAllInChildren<ShopItem>()) entry->UpdateTag();
}

void ShopManager::ManageBuyPanel(bool itemIsAvailableForBuy, bool enoughtMoney) {
    const GameItem& item = *currentItem->GameItem;
    Links.BuyPanel->SetActive(itemIsAvailableForBuy);
    // Exactly one of the two buttons is active: buy when the balance suffices, exchange when it
    // does not.
    Links.BuyButton->SetActive(enoughtMoney);
    Links.OpenExchangePanelButton->SetActive(!enoughtMoney);
    Links.Price->Tint = enoughtMoney ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor;
    Links.Price->Text = std::to_string(PriceOf(item));
    Links.PriceIcon->Sprite = item.ShopVariables.gemPrice ? ShopIcons.Gems : ShopIcons.Money;
}

void ShopManager::OpenDialogPanel(GameItem& item) {
    for (const Ref<ShopDialogPanel>& dialog : Links.DialogPanelPrefabs) {
        if (!dialog) return;
        // The first dialog that lists the item's type wins; without a match nothing opens.
        if (std::ranges::count(dialog->DialogPanelTypes, item.Type) > 0) return ShowDialog(*dialog, item);
    }
}

void ShopManager::ShowDialog(ShopDialogPanel& dialog, Ref<GameItem> item) {
    // Closing also hides the backdrop, so it must come before the backdrop is turned on.
    CloseDialogPanel();
    Links.DialogPanelPlaceholder->SetActive(true);
    // Set before UpdateDialogPanel, which acts on the current dialog.
    currDialogPanel = dialog;
    dialog.Object().SetActive(true);
    UpdateDialogPanel(item);
}

void ShopManager::UpdateDialogPanel(Ref<GameItem> item) {
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

void ShopManager::CloseDialogPanel() {
    // The dialog stays current after it is hidden, so closing twice does no harm and
    // UpdateDialogPanel still reaches it.
    if (currDialogPanel) currDialogPanel->Object().SetActive(false);
    Links.DialogPanelPlaceholder->SetActive(false);
}

}
