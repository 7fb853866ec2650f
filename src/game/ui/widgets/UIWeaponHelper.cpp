/*
 * Shows one weapon slot on a button and handles its click. `UpdateImage` derives the button's
 * state, the watermark and the icon from the slot. `OnClick` offers a locked slot for sale,
 * handing over `UpdateImage` as the callback, or else chooses the slot and closes the panel.
 */
#include "game/ui/widgets/UIWeaponHelper.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/dialogs/WeaponDialogPanel.h"

namespace Game {

void UIWeaponHelper::OnActivated() {
    if (!Button) Button = Object().Get<Engine::Button>();
    UpdateImage();
}

const WeaponSlot& UIWeaponHelper::RelatedSlot() const {
    return PlayerManager::Instance()->WeaponController->WeaponSet.Slots.at(RelatedSlotIndex);
}

bool UIWeaponHelper::SlotIsLocked() const {
    return !RelatedSlot().Available();
}

void UIWeaponHelper::UpdateImage() {
    const TemplateOf<Weapon>& weapon = RelatedSlot().WeaponPrefab;
    // Only an empty, unlocked slot cannot be clicked. A locked one stays clickable, since the
    // click is the way to buy it.
    Button->Interactable = weapon || SlotIsLocked();
    WaterMark->SetActive(!weapon);
    if (weapon) {
        WeaponIcon->Sprite = weapon->image;
    } else {
        WeaponIcon->Sprite = SlotIsLocked() ? ShopManager::Instance()->ShopIcons.LockedSlotSprite : EmptySlotIcon;
    }
}

void UIWeaponHelper::OnClick() {
    if (SlotIsLocked())
        return WeaponDialogPanel::BuyWeaponSlot(*RelatedSlot().BuyToUnlock, {this, &UIWeaponHelper::UpdateImage});
    PlayerManager::Instance()->WeaponController->ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
}

}
