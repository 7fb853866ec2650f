/*
 * Fills and serves the slots of the gem dialog, where a slot is either a pack sold through
 * IAPController or the free one offered through HelpfullAdsManager. The inherited redraw calls
 * CheckAvailable and GetImage for each slot, and a click on an unlocked slot ends in ProceedSlot.
 * The item passed to the panel plays no part in these steps.
 */
#include "game/progression/shop/dialogs/BuyGemsDialogPanel.h"

#include "engine/ui/text/Label.h"
#include "game/progression/ads/HelpfulAds.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/products/IAPOrvanManager.h"

namespace Game {

namespace {

void Describe(const DialogBuyGemsSlotHelper& slot, int gems, const std::string& price) {
    if (slot.PriceText) slot.PriceText->Text = price;
    if (slot.ValueText) slot.ValueText->Text = "X" + std::to_string(gems);
}

}

bool BuyGemsDialogPanel::CheckAvailable(DialogSlotHelper& helper, Ref<GameItem>) {
    const auto slot = Ref(helper).As<DialogBuyGemsSlotHelper>();
    return slot && (!slot->ForFree || HelpfullAdsManager::Instance()->IsReady());
}

SpritePtr BuyGemsDialogPanel::GetImage(DialogSlotHelper& helper) {
    const auto slot = Ref(helper).As<DialogBuyGemsSlotHelper>();
    if (!slot) return nullptr;
    if (slot->ForFree) {
        // The FreeGems entry has to be a MoneyAds, as its AddedMoney supplies the amount shown.
        const Ref<HelpfulAds> help = HelpfullAdsManager::Instance()->GetAdsByType(HelpfullAdsType::FreeGems);
        Describe(*slot, help.As<MoneyAds>()->AddedMoney, "FREE!");
        return InappsManager->FreeGemsIcon;
    }
    // SlotIndex must be a valid position in GemPacks, here and in ProceedSlot.
    const IAPOrvanManager::GemPack& pack = InappsManager->GemPacks.at(slot->SlotIndex);
    Describe(*slot, pack.GemValue, IAPController::Items().at(pack.Item).FormattedPrice);
    return pack.Icon;
}

void BuyGemsDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    const auto slot = Ref(helper).As<DialogBuyGemsSlotHelper>();
    if (!slot) return;
    if (!slot->ForFree) return IAPController::Buy(InappsManager->GemPacks.at(slot->SlotIndex).Item);
    HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::FreeGems);
    // Disables the free slot at once without asking IsReady again; the next UpdatePanel does ask.
    Redraw(helper, false);
}

}
