#pragma once

#include "game/progression/shop/dialogs/ShopDialogPanel.h"

namespace Game {

class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    bool Active = false;  ///< One of the active slots rather than the passive ones.
};

/// Asks which ability slot a power goes into.
class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& helper) override;

protected:
    bool CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) override;
    SpritePtr GetImage(DialogSlotHelper& helper) override;
};

}
