/*
 * Turns an offer into a yes-no panel, then a rewarded ad, then the applied help. One pending
 * callback and one remembered help carry the offer through these steps, so there is room for a
 * single offer at a time. The player's answer starts the wait before the next offer, and the ad's
 * result is handed to the main thread before it is acted on.
 */
#include "game/progression/ads/HelpfullAdsManager.h"

#include "game/core/MainThreadExecuter.h"
#include "game/progression/ads/AdsManager.h"
#include "game/progression/ads/HelpfulAds.h"
#include "game/ui/UniversalYesNoPanel.h"

namespace Game {

Ref<HelpfullAdsManager> HelpfullAdsManager::Instance() {
    if (!instance) Log::Info("HelpfullAdsManager is not initialized");
    return instance;
}

void HelpfullAdsManager::OnCreated() {
    instance = this;
    helps = Object().GetAllInChildren<HelpfulAds>();
    // Backdated by the full length, so the first offer does not have to wait out the timer.
    lastHelpTime = Time::Now() - HelpTimerLength;
}

bool HelpfullAdsManager::IsReady() const {
    return Time::Now() > lastHelpTime + HelpTimerLength && AdsManager::IsRewardReady();
}

Ref<HelpfulAds> HelpfullAdsManager::GetAdsByType(HelpfullAdsType type) const {
    for (const Ref<HelpfulAds>& help : helps) {
        if (help->HelpType() == type) return help;
    }
    return nullptr;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType helpType, Engine::Callback<bool> helpCallback) {
    if (!IsReady()) return helpCallback(false);
    const Ref<HelpfulAds> help = GetAdsByType(helpType);
    if (!help) Fail("HelpfullAds for " + EnumName(helpType) + " type not found!");

    // The old offer has to be answered before its callback is overwritten below.
    if (help != lastHelpfulAds) Answer(false);
    lastHelpfulAds = help;
    lastCallback = std::move(helpCallback);
    UniversalYesNoPanel::Instance()->DisplayOffer(std::nullopt, help->Message,
                                                  {this, [this] { SelectionChoosed(true); }},
                                                  {this, [this] { SelectionChoosed(false); }}, false);
}

void HelpfullAdsManager::SelectionChoosed(bool accepted) {
    lastHelpTime = Time::Now();
    // Readiness may have passed while the panel was open. ShowRewardAd would then drop the
    // callback unanswered, so the refusal is given here.
    if (accepted && AdsManager::IsRewardReady())
        AdsManager::ShowRewardAd({this, &HelpfullAdsManager::Callback});
    else
        Answer(false);
}

void HelpfullAdsManager::Callback(AdsResult result) {
    MainThreadExecuter::Instance()->Run({this, [this, result] { CallbackResolver(result); }});
}

void HelpfullAdsManager::CallbackResolver(AdsResult result) {
    const bool isEarned = result == AdsResult::Finished;
    if (isEarned) lastHelpfulAds->HelpAccepted();
    Answer(isEarned);
}

}
