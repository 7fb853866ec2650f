/*
 * Declares a display-only dialog whose slots are told apart by SlotType.
 */
#pragma once

#include "game/progression/items/SkinSlot.h"
#include "game/progression/shop/dialogs/ShopDialogPanel.h"

namespace Game {

class DialogSkinSlotHelper : public DialogSlotHelper {
public:
    SkinSlot SlotType = SkinSlot::Head;
};

/// Only shows what is worn where.
class SkinDialogPanel : public ShopDialogPanel {
protected:
    // Refusing each slot leaves its button disabled and tinted as not available, so clicks have
    // nothing to start.
    bool CheckAvailable(DialogSlotHelper&, Ref<GameItem>) override { return false; }
    SpritePtr GetImage(DialogSlotHelper& helper) override;
};

}
