#pragma once

#include "game/progression/shop/dialogs/ShopDialogPanel.h"

namespace Engine {
class Label;
}

namespace Game {

class IAPOrvanManager;

/// The gem pack at `SlotIndex`, or the free one.
class DialogBuyGemsSlotHelper : public DialogSlotHelper {
public:
    Ref<Label> ValueText;  ///< Both optional.
    Ref<Label> PriceText;
    bool ForFree = false;  ///< Paid for by watching an ad.
};

class BuyGemsDialogPanel : public ShopDialogPanel {
public:
    Ref<IAPOrvanManager> InappsManager;

    void ProceedSlot(DialogSlotHelper& helper) override;

protected:
    bool CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) override;
    /// Also writes the pack's amount and price.
    SpritePtr GetImage(DialogSlotHelper& helper) override;
};

}
