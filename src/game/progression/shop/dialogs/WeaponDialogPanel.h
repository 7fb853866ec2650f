#pragma once

#include "game/progression/shop/dialogs/ShopDialogPanel.h"

namespace Game {

struct WeaponSlot;

class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    /// The hero's slot at `SlotIndex`.
    const WeaponSlot& RelatedSlot() const;
};

/// Asks which of the hero's slots a weapon goes into, and sells the locked ones.
class WeaponDialogPanel : public ShopDialogPanel {
public:
    /// Offers the item that unlocks a slot. The action runs after a purchase.
    static void BuyWeaponSlot(GameItem& weaponSlot, Callback<> additionalAction = {});

    void ProceedSlot(DialogSlotHelper& helper) override;
    void BuySlot(DialogSlotHelper& helper) override;

protected:
    bool CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) override;
    SpritePtr GetImage(DialogSlotHelper& helper) override;
};

}
