#pragma once

#include "game/progression/items/GameItem.h"

namespace Engine {
class Button;
class Image;
}

namespace Game {

class ShopDialogPanel;

/// One slot button of a dialog.
class DialogSlotHelper : public Component {
public:
    Ref<ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;  ///< The slot is locked.
    int SlotIndex = 0;
    Ref<Engine::Button> Button;  ///< These two default to those of its own object.
    Ref<Image> ButtonIcon;
    Ref<Image> ItemIcon;
    Color AvailavleColor;
    Color NotAvailavleColor;
    Color HighlightedColor;

    virtual void UpdateSlot(bool IsAvailable, SpritePtr picture, bool highlighted);
    void OnClick();
};

/// A row of slots, each showing what it holds and enabled only where the item fits.
class ShopDialogPanel : public Component {
public:
    std::vector<ItemsTypes> DialogPanelTypes;  ///< The kinds of item that open it.
    std::vector<Ref<DialogSlotHelper>> DialogHelpers;

    /// Without an item it keeps the last one.
    void UpdatePanel(Ref<GameItem> item = nullptr);
    /// Closes the dialog.
    void Deinit();

    virtual void ProceedSlot(DialogSlotHelper&) {}
    virtual void BuySlot(DialogSlotHelper&) {}

protected:
    virtual bool CheckAvailable(DialogSlotHelper&, Ref<GameItem>) { return true; }
    virtual bool CheckHighlighted(DialogSlotHelper&, Ref<GameItem>) { return false; }
    virtual SpritePtr GetImage(DialogSlotHelper&) { return nullptr; }

    void Redraw(DialogSlotHelper& slot, bool isAvailable);

    Ref<GameItem> currItem;
};

}
