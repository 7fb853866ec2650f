/*
 * Switches between the info panels and decides when the blocked-item panel covers an item. Init
 * registers the instance and shows the default panel; ShowItemInfo then picks a panel by type, has
 * it filled and updates the blocked state. currInfoPanel remembers which panel to turn off at the
 * next switch, and vipOffer keeps the place that JumpToVIP opens.
 */
#include "game/progression/shop/info/ShopInfoPanelManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/info/ShopInfoPanel.h"

namespace Game {

void ShopInfoPanelManager::Init() {
    // Sets the flag and reads its old value in one step, so repeated calls do nothing.
    if (std::exchange(inited, true)) return;
    instance = this;
    Show(*DefaultInfoPanelPrefab);
}

void ShopInfoPanelManager::Show(ShopInfoPanel& panel) {
    if (currInfoPanel == &panel) return;
    if (currInfoPanel) currInfoPanel->Object().SetActive(false);
    currInfoPanel = panel;
    panel.Object().SetActive(true);
}

ShopInfoPanel& ShopInfoPanelManager::GetPanelByType(ItemsTypes type) const {
    for (const Ref<ShopInfoPanel>& panel : InfoPanelsPrefabs) {
        // The first panel of a type wins if several share it.
        if (panel->Type == type) return *panel;
    }
    return *DefaultInfoPanelPrefab;
}

void ShopInfoPanelManager::ShowItemInfo(GameItem& item, bool isOwned) {
    Show(GetPanelByType(item.Type));
    currInfoPanel->ShowInfo(item);
    ShowBlockedItemPanel(item, isOwned);
}

void ShopInfoPanelManager::ShowBlockedItemPanel(const GameItem& item, bool isOwned) {
    const ShopVariables& terms = item.ShopVariables;
    const bool isHidden = terms.IsHidden();
    // Owning an item lifts level and VIP limits, but a hidden item stays blocked even when owned.
    if (!isHidden && isOwned) return BlockedItemPanel->SetActive(false);

    const bool lacksVip = !isHidden && PlayerInfoManager::VipLevel() < terms.VipLvl;
    if (lacksVip) {
        // Looked up only when VIP is lacking, so vipOffer otherwise keeps its last value.
        vipOffer = ShopManager::Instance()->GetShopItemByType<GameItemBonus>(ItemsTypes::Bonus,
                                                                             {BonusTypes::VIP, terms.VipLvl});
        if (vipOffer.Entry) VIPImage->Sprite = vipOffer.Entry->Icon->Sprite;
    }
    VIPImage->Object().SetActive(lacksVip);
    LvlGO->SetActive(!isHidden);
    LvlText->Text = std::to_string(terms.playerLvl);
    // One reason is enough. A visible item with playerLvl 5 is blocked at level 4 even if the VIP
    // level suffices; when only VIP is lacking, the level is still shown beside it.
    BlockedItemPanel->SetActive(isHidden || lacksVip || PlayerInfoManager::Level() < terms.playerLvl);
}

}
