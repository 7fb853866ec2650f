/*
 * Gives each skin slot the shop icon of the item worn there; an empty slot or another type of
 * helper gets no picture.
 */
#include "game/progression/shop/dialogs/SkinDialogPanel.h"

#include "game/progression/equipment/StuffManager.h"

namespace Game {

SpritePtr SkinDialogPanel::GetImage(DialogSlotHelper& helper) {
    const auto slot = Ref(helper).As<DialogSkinSlotHelper>();
    const Ref<GameItem> worn = slot ? StuffManager::Instance()->ItemInSkinSlot(slot->SlotType) : nullptr;
    return worn ? worn->ShopVariables.ItemIcon : nullptr;
}

}
