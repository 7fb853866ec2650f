/*
 * Puts the ability held in currItem into an active or a passive slot. CheckAvailable admits only
 * slots of the ability's own sort, and ProceedSlot repeats that test before it equips, refreshes
 * the shop and closes the dialog.
 */
#include "game/progression/shop/dialogs/SuperPowerDialogPanel.h"

#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) {
    const auto slot = Ref(helper).As<DialogSuperpowerSlotHelper>();
    const auto ability = item.As<GameItemAbility>();
    return slot && ability && slot->Active == ability->IsActive;
}

SpritePtr SuperPowerDialogPanel::GetImage(DialogSlotHelper& helper) {
    const auto slot = Ref(helper).As<DialogSuperpowerSlotHelper>();
    if (!slot) return nullptr;
    // The two sorts of slot are numbered separately: index 0 with Active set is a different slot
    // from index 0 without it.
    const Ref<GameItemAbility> ability = slot->Active ? PlayerAbilityManager::ActiveAbilities.at(slot->SlotIndex)
                                                      : PlayerAbilityManager::PasiveAbilities.at(slot->SlotIndex);
    return ability ? ability->ShopVariables.ItemIcon : nullptr;
}

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    // Passing this test also proves that currItem is a GameItemAbility, which the dereferenced
    // cast below relies on.
    if (!CheckAvailable(helper, currItem)) return;
    StuffManager::Instance()->EquipAbility(*currItem.As<GameItemAbility>(), helper.SlotIndex);
    ShopManager::Instance()->UpdateInfo();
    Deinit();
}

}
