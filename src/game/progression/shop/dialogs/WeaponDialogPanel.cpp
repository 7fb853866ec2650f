/*
 * Shows the weapon slots of the player's default controller, equips the chosen weapon into one and
 * sells the locked ones. CheckAvailable stores the lock state in BuyFirst, which GetImage and the
 * inherited OnClick read, so it must run before them. From there a click leads either to
 * ProceedSlot, which equips and closes, or to BuySlot, which opens a yes/no offer.
 */
#include "game/progression/shop/dialogs/WeaponDialogPanel.h"

#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/shop/ShopManager.h"
#include "game/ui/UniversalYesNoPanel.h"

namespace Game {

const WeaponSlot& DialogWeaponSlotHelper::RelatedSlot() const {
    return PlayerManager::Instance()->DefaultWeaponController->WeaponSet.Slots.at(SlotIndex);
}

bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) {
    const auto button = Ref(helper).As<DialogWeaponSlotHelper>();
    const auto weaponItem = item.As<GameItemWeapon>();
    if (!button || !weaponItem) return false;

    const WeaponSlot& slot = button->RelatedSlot();
    // The lock doesn't affect the result: a locked slot of a fitting type stays enabled so that a
    // click can reach BuySlot, while one of the wrong type is disabled.
    helper.BuyFirst = !slot.Available();
    // A Universal slot takes any weapon; another slot takes only weapons whose target slot type
    // equals its own.
    return slot.WeaponSlotType == WeaponSlotTypes::Universal ||
           slot.WeaponSlotType == WeaponController::GetTargetSlot(*weaponItem->Weapon);
}

SpritePtr WeaponDialogPanel::GetImage(DialogSlotHelper& helper) {
    const auto button = Ref(helper).As<DialogWeaponSlotHelper>();
    if (!button) return nullptr;
    if (helper.BuyFirst) return ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    // A slot without a weapon has no prefab, and so no picture.
    const TemplateOf<Weapon>& weapon = button->RelatedSlot().WeaponPrefab;
    return weapon ? weapon->image : nullptr;
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    if (!Ref(helper).Is<DialogWeaponSlotHelper>()) return;
    StuffManager::Instance()->EquipWeapon(currItem.As<GameItemWeapon>(), helper.SlotIndex, false);
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& helper) {
    // A locked slot needs its BuyToUnlock item set, as that is what gets sold.
    if (const auto button = Ref(helper).As<DialogWeaponSlotHelper>()) BuyWeaponSlot(*button->RelatedSlot().BuyToUnlock);
}

void WeaponDialogPanel::BuyWeaponSlot(GameItem& weaponSlot, Callback<> additionalAction) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const bool canBuy = shop->ItemAvailableForBuy(weaponSlot) && shop->EnoughMoneyToBuyItem(weaponSlot);
    // Captures its own references to the shop, the item and the action, so it doesn't depend on
    // this method's locals when the player confirms.
    const auto buy = [shop, key = Ref(weaponSlot), additionalAction] {
        shop->Buy(*key);
        // The redraw follows the purchase so that it can pick up the changed slot state.
        shop->UpdateDialogPanel(nullptr);
        additionalAction();
    };
    const ShopVariables& terms = weaponSlot.ShopVariables;
    // The offer is displayed even when the slot can't be bought; the last argument tells the panel
    // so.
    UniversalYesNoPanel::Instance()->DisplayOffer(
        "Buy slot?", fmt::format("Do you realy want to buy {} for {} gems?", terms.Name, terms.price), buy, nullptr,
        !canBuy);
}

}
