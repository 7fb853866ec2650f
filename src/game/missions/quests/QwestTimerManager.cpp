/*
 * Keeps one countdown that falls on each physics step and is shown as minutes and seconds.
 * StartCountdown ties it to a quest, replacing any earlier time and quest; when the time is up,
 * the step reports the quest as failed and clears the state.
 */
#include "game/missions/quests/QwestTimerManager.h"

#include <fmt/format.h>

#include "engine/ui/text/Label.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/ui/InGameLogManager.h"

namespace Game {

void QwestTimerManager::StartCountdown(float seconds, Qwest& qwest) {
    // Time added later raises only currentTimerValue, so maxTimerValue stays the starting time on
    // which shares are based.
    currentTimerValue = maxTimerValue = seconds;
    countdown = true;
    currentQwest = qwest;
    RefreshReadout();
    TimerText->Object().SetActive(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    TimerText->Text.clear();
    currentTimerValue = 0;
    currentQwest = nullptr;
    displayedMin = displayedSec = 0;
    TimerText->Object().SetActive(false);
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    // The argument is a fraction, not a number of percent: 0.25 of a 120-second countdown adds 30
    // seconds.
    const float added = procent * maxTimerValue;
    currentTimerValue += added;
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::AddQuestTime,
                                                     std::to_string(static_cast<int>(added)));
}

void QwestTimerManager::QwestCanceled(const Qwest& qwest) {
    if (currentQwest.Get() == &qwest) EndCountdown();
}

void QwestTimerManager::OnPhysicsStep() {
    if (!countdown) return;
    if (currentTimerValue > 0) {
        currentTimerValue -= Time::Delta();
        // The offer is made on every step below the limit, not once per countdown.
        if (currentTimerValue < OfferHelpBelow && HelpfullAdsManager::HasInstance()) {
            HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Time);
        }
        RefreshReadout();
        return;
    }
    // The quest is failed first, because EndCountdown drops the reference to it.
    if (currentQwest) GameEventManager::Instance()->QwestFailed(*currentQwest);
    EndCountdown();
}

void QwestTimerManager::RefreshReadout() {
    // The step that crosses zero still shows 00:00; the quest fails on the next.
    const float left = std::max(currentTimerValue, 0.0f);
    // For example, 125.7 seconds left gives 2 and 5, shown as 02:05.
    const float minutes = std::floor(left / 60);
    const float seconds = std::floor(std::fmod(left, 60.0f));
    // The empty-text test forces the first write: a countdown of 0.5 seconds matches the zeroed
    // digits and would otherwise stay blank.
    if (minutes == displayedMin && seconds == displayedSec && !TimerText->Text.empty()) return;
    TimerText->Text = fmt::format("{:02}:{:02}", static_cast<int>(minutes), static_cast<int>(seconds));
    displayedMin = minutes;
    displayedSec = seconds;
}

}
