/*
 * Asks the ads manager in SlowUpdate whether an ad is ready and passes the answer to the virtual
 * ShowOffer, so a subclass decides how an impossible offer looks.
 */
#include "game/progression/products/FreeMoneyManager.h"

#include "engine/ui/controls/Button.h"
#include "game/progression/ads/HelpfullAdsManager.h"

namespace Game {

void FreeMoneyManager::SlowUpdate() {
    ShowOffer(HelpfullAdsManager::Instance()->IsReady());
}

void FreeMoneyManager::ButtonClick() {
    HelpfullAdsManager::Instance()->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney);
}

void FreeMoneyManagerImproved::ButtonClick() {
    FreeMoneyManager::ButtonClick();
    // Lasts until the next SlowUpdate, which offers again if an ad is ready.
    ShowOffer(false);
}

void FreeMoneyManagerImproved::ShowOffer(bool isPossible) {
    if (HideOnDeactivate)
        FreeMoneyManager::ShowOffer(isPossible);
    else
        MoneyButton->GetInChildren<Button>()->Interactable = isPossible;
}

}
