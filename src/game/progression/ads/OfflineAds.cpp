/*
 * Runs the game's own ads: a banner picture that follows the orientation, and full-screen pictures
 * that pause the game until they are closed. The pause goes through AdsManager to the controller.
 */
#include "game/progression/ads/OfflineAds.h"

#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

namespace Game {

void OfflineAdsBanner::OnActivated() {
    if (AdsManager::CurrentInstance) SetOrientation(AdsManager::CurrentInstance->Orientation());
}

void OfflineAdsBanner::SetOrientation(ScreenOrientation orientation) {
    const Ref<Image> image = Object().Get<Image>();
    if (!image || orientation == ScreenOrientation::Unknown) return;
    image->Sprite = orientation == ScreenOrientation::Landscape ? Land : Port;
}

void OfflineAdsFullscreen::ShowAd(AdsCallback onClosed) {
    constexpr float SecondsToWatch = 5;
    callback = std::move(onClosed);
    AdsManager::PauseByAds(true);
    // The parent is switched on too, since a child of an inactive object stays hidden.
    Object().Parent()->SetActive(true);
    Object().SetActive(true);
    CloseButton->SetActive(false);
    // Measured in real time, because the pause has set the time scale to zero and game time stands
    // still.
    timeToEnableCoseButton = Time::UnscaledNow() + SecondsToWatch;
}

void OfflineAdsFullscreen::OnFrame() {
    if (Time::UnscaledNow() >= timeToEnableCoseButton) CloseButton->SetActive(true);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    AdsManager::PauseByAds(false);
    CloseButton->SetActive(false);
    for (const auto& ad : Object().Parent()->GetAllInChildren<OfflineAdsFullscreen>()) ad->Object().SetActive(false);
    // The callback is taken out before it is called, so one showing reports once.
    std::exchange(*callback, {})(AdsResult::Skipped);
}

void ExternalLinkFullscreen::Click() {
    Device::Current().OpenLink(ExternalLink);
}

void InAppFullscreen::OnStarted() {
    PriceOutput->Text = IAPController::Items().at(IAPItem).FormattedPrice;
}

}
