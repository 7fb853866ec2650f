/*
 * Keeps a consumable's count on the HUD current through a static event that all displays share,
 * and turns a tap into a refill or a visit to the shop. It listens only while active.
 */
#include "game/progression/shop/PlayerEquipmentItemDisplay.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/characters/powers/BodyArmorManager.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void PlayerEquipmentItemDisplay::OnActivated() {
    OnAmountChanged->Subscribe(this, &PlayerEquipmentItemDisplay::ChangeText);
    // The stock may have changed while the display was not subscribed, so it is read afresh.
    ChangeText(*gameItem, ShopManager::Instance()->OwnedAmount(*gameItem));

    // Armour bought in the shop goes on when the player is back in the street.
    const Ref<PickUpManager> pickUps = PickUpManager::Instance();
    // The exchange stands first so that the first activation sets the flag in any case, and
    // refills nothing.
    if (std::exchange(initialized, true) && pickUps && gameItem == pickUps->BodyArmorGameItem) {
        BodyArmorManager::Instance()->ResurrectBodyArmor();
    }
}

void PlayerEquipmentItemDisplay::OnDeactivated() {
    OnAmountChanged->UnsubscribeAll(this);
}

void PlayerEquipmentItemDisplay::ChangeText(GameItem& item, int amount) {
    if (item.ID == gameItem->ID) amountText->Text = std::to_string(amount);
}

void PlayerEquipmentItemDisplay::UseEquipmentItem() {
    ShopManager& shop = *ShopManager::Instance();
    const PickUpManager& pickUps = *PickUpManager::Instance();
    const bool isArmor = gameItem == pickUps.BodyArmorGameItem;
    if (!isArmor && gameItem != pickUps.HealthKitGameItem) return;

    if (shop.OwnedAmount(*gameItem) > 0) {
        BodyArmorManager& refills = *BodyArmorManager::Instance();
        return isArmor ? refills.ResurrectBodyArmor() : refills.ResurrectHealth();
    }
    shopButton->Clicked();
    // The jump follows the press because ShopManager::Enable selects the first category and would
    // override an earlier jump.
    if (isArmor)
        shop.JumpToCategory<GameItemBodyArmor>(ItemsTypes::HealthKit);
    else
        shop.JumpToCategory<GameItemHealth>(ItemsTypes::HealthKit);
}

}
