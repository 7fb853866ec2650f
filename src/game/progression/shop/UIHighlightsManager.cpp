/*
 * Steers the player towards one shop item. SetTargetItem looks up its category and entry and thins
 * out the category list; OnFrame then derives the markers from the shop's current selection each
 * frame. The two target fields link these steps, and without a target entry both the buy marker
 * and the moving one are switched off.
 */
#include "game/progression/shop/UIHighlightsManager.h"

#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void UIHighlightsManager::SetTargetItem(Ref<GameItem> item) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    // Without a shop a new item can't be looked up, so the former target stays. Clearing the
    // target needs no shop.
    if (item && !shop) return;
    const ShopManager::Place target = item ? shop->GetShopItem(item->ID) : ShopManager::Place{};
    m_TargetShopCategory = target.Category;
    m_TargetShopItem = target.Entry;
    if (!shop) return;

    for (const Ref<ShopCategory>& category : shop->GetShopCategores()) {
        const ItemsTypes kind = category->GameItem->Type;
        const bool isWanted = category == target.Category || kind == ItemsTypes::Bonus || kind == ItemsTypes::Money;
        category->Object().SetActive(!item || isWanted);
        // Closes the open pages too, including that of the wanted category, which the player then
        // has to tap.
        if (item) category->Container->SetActive(false);
    }
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool value) {
    for (const Ref<SceneObject>& marker : m_ShopButtons) marker->SetActive(value);
}

void UIHighlightsManager::OnFrame() {
    const Ref<ShopManager> shop = m_TargetShopItem ? ShopManager::Instance() : nullptr;
    const bool isGuiding = shop && shop->currentItem && ShopManager::IsOpen();
    const bool isOnTarget = isGuiding && shop->currentItem->GameItem->ID == m_TargetShopItem->GameItem->ID;
    ActivateBuyShopButtonsHighlights(isOnTarget);
    ActivateDinamicHighLight(isGuiding && !isOnTarget);
    if (!isGuiding || isOnTarget) return;

    const bool isInCategory = shop->activeCategory == m_TargetShopCategory;
    // The marker sits on the category button until that category is active, then moves to the
    // entry itself.
    SetPositionDinamicHighLight(
        (isInCategory ? m_TargetShopItem->Object() : m_TargetShopCategory->Object()).Position());
}

}
