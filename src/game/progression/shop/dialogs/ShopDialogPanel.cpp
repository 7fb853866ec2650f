/*
 * Runs the redraw and click cycle that the shop dialogs share. UpdatePanel takes each slot through
 * the virtual hooks for availability, picture and highlight and passes the results to UpdateSlot.
 * A click returns through OnClick to the panel, as BuySlot or ProceedSlot depending on BuyFirst.
 */
#include "game/progression/shop/dialogs/ShopDialogPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void DialogSlotHelper::UpdateSlot(bool IsAvailable, SpritePtr picture, bool highlighted) {
    if (!Button) Button = Object().Get<Engine::Button>();
    if (!ButtonIcon) ButtonIcon = Object().Get<Image>();

    Button->Interactable = IsAvailable;
    const Color plain = IsAvailable ? AvailavleColor : NotAvailavleColor;
    // The highlight colour replaces either availability colour, so a disabled slot can still look
    // highlighted.
    ButtonIcon->Tint = highlighted ? HighlightedColor : plain;
    // The null test comes before the move below, which may leave `picture` empty.
    ItemIcon->Object().SetActive(picture != nullptr);
    ItemIcon->Sprite = std::move(picture);
}

void DialogSlotHelper::OnClick() {
    BuyFirst ? DialogPanel->BuySlot(*this) : DialogPanel->ProceedSlot(*this);
}

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item) {
    if (item) currItem = item;
    // The availability test comes first: it finds out which slots are locked, and the picture shows that.
    for (const Ref<DialogSlotHelper>& slot : DialogHelpers) Redraw(*slot, CheckAvailable(*slot, currItem));
}

void ShopDialogPanel::Redraw(DialogSlotHelper& slot, bool isAvailable) {
    SpritePtr picture = GetImage(slot);
    slot.UpdateSlot(isAvailable, std::move(picture), CheckHighlighted(slot, currItem));
}

void ShopDialogPanel::Deinit() {
    ShopManager::Instance()->CloseDialogPanel();
}

}
